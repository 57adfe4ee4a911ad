// For one resolver: which components it would inject, what each needs and where each need would be found,
// without building or injecting anything.
#pragma once

#include <vector>

#include "di/reporting/component_resolution_data.h"
#include "di/resolver.h"

namespace Corvane::DIFramework::Reporting {

class ResolverReport {
public:
    /// The resolver must outlive the report's `Generate` calls.
    explicit ResolverReport(Resolver* resolver);

    /// Recomputes everything; until the first call the counts are 0 and the list is empty.
    void Generate();

    int Resolved() const { return _resolved; }
    /// Needs of injectable components only.
    int NotResolved() const { return _notResolved; }
    int NotInjectable() const { return _notInjectable; }
    /// In walk order.
    const std::vector<ComponentResolutionData>& ComponentsData() const { return _componentsData; }

private:
    Resolver* _resolver;
    std::vector<ComponentResolutionData> _componentsData;
    int _resolved = 0;
    int _notResolved = 0;
    int _notInjectable = 0;
};

} // namespace Corvane::DIFramework::Reporting
