// Need-matching between registrations.
#include "di/dependencies/dependency_utils.h"

#include "di/exceptions/errors.h"
#include "di/pooling/list_pool.h"

namespace Corvane::DIFramework::Dependencies {

// Compares what one registration needs with the types others yield, without building anything. A
// need is met by any type it is assignable from, so a need for a base type accepts a derived one.
// The needs are gathered into a pooled list and checked in the order the registration reports
// them.
bool DependencyUtils::DependsOn(const IDependency* dependent, const IDependency* dependency,
                                const Reflect::Type*& requiredDependencyType) {
    // Cleared before the checks, so the caller never sees a stale type after a failure or an
    // error.
    requiredDependencyType = nullptr;
    if (!dependent)
        throw Exceptions::ArgumentNullException("dependents");
    // A missing dependency and one without a resulting type end in the same error.
    const Reflect::Type* resulting = dependency ? dependency->GetResultingType() : nullptr;
    if (!resulting)
        throw Exceptions::ArgumentNullException("dependency");
    Pooling::PooledList<const Reflect::Type*> needs;
    dependent->GetDependencies(*needs);
    for (const Reflect::Type* need : *needs) {
        if (need && need->IsAssignableFrom(*resulting)) {
            requiredDependencyType = need;
            return true;
        }
    }
    return false;
}

bool DependencyUtils::DependsOn(const IDependency* dependent, const IDependency* dependency) {
    const Reflect::Type* ignored = nullptr;
    return DependsOn(dependent, dependency, ignored);
}

bool DependencyUtils::DependenciesCanBeResolved(const IDependency* dependent,
                                                std::span<const Reflect::Type* const> possibleDependencyResolvers,
                                                std::vector<const Reflect::Type*>* unresolvedDependencies) {
    if (!dependent)
        throw Exceptions::ArgumentNullException("dependent");
    if (!unresolvedDependencies)
        throw Exceptions::ArgumentNullException("unresolvedDependencies");
    Pooling::PooledList<const Reflect::Type*> needs;
    dependent->GetDependencies(*needs);
    bool all = true;
    for (const Reflect::Type* need : *needs) {
        bool covered = false;
        for (const Reflect::Type* resolver : possibleDependencyResolvers)
            if (resolver && need->IsAssignableFrom(*resolver)) {
                covered = true;
                break;
            }
        if (!covered) {
            // Repeated needs are not merged: needs A, B, A with a resolver for B alone append A
            // twice and give false. With no needs at all the result is true.
            unresolvedDependencies->push_back(need);
            all = false;
        }
    }
    return all;
}

} // namespace Corvane::DIFramework::Dependencies
