// Questions about what one registration needs from others.
#pragma once

#include <span>
#include <vector>

#include "di/dependencies/i_dependency.h"

namespace Corvane::DIFramework::Dependencies {

class DependencyUtils {
public:
    /// True when one of `dependent`'s needs accepts `dependency`'s resulting type; the first such need is
    /// given back.
    static bool DependsOn(const IDependency* dependent, const IDependency* dependency,
                          const Reflect::Type*& requiredDependencyType);
    static bool DependsOn(const IDependency* dependent, const IDependency* dependency);

    /// Appends every need no resolver type covers, in need order; true when none was appended.
    static bool DependenciesCanBeResolved(const IDependency* dependent,
                                          std::span<const Reflect::Type* const> possibleDependencyResolvers,
                                          std::vector<const Reflect::Type*>* unresolvedDependencies);
};

} // namespace Corvane::DIFramework::Dependencies
