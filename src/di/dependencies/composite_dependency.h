// A registration whose object is combined with secondary objects built alongside it.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "di/dependencies/i_dependency.h"

namespace Corvane::DIFramework::Dependencies {

class CompositeDependency final : public IDependency {
public:
    /// The secondary list is only valid during the call.
    using CombinationHandler =
        std::function<void(Reflect::Object* primary, std::span<Reflect::Object* const> secondary)>;

    CompositeDependency(std::shared_ptr<IDependency> mainDependency,
                        const std::vector<std::shared_ptr<IDependency>>* secondaryDependencies,
                        CombinationHandler combine);

    std::string_view GetInternalDependencyTypeName() const override { return "Composite"; }
    /// The main object; the plain objects built for the secondaries are kept alive with it.
    ProducedObject
    ProduceInitializedObject(const Resolution::PocoInjection::ResolutionFunction& resolutionFunction) override;
    const Reflect::Type* GetResultingType() const override { return _mainDependency->GetResultingType(); }
    /// The main dependency's needs, then each secondary's in order.
    void GetDependencies(std::vector<const Reflect::Type*>& dependencies) const override;

private:
    /// Keeps the secondary objects a composite built alive as long as its main object.
    class Bundle;

    std::shared_ptr<IDependency> _mainDependency;
    std::vector<std::shared_ptr<IDependency>> _secondaryDependencies;
    CombinationHandler _combine;
};

} // namespace Corvane::DIFramework::Dependencies
