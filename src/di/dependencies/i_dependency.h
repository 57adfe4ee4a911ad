// A registration: a recipe for exactly one object of a known type, with the types it needs to be built.
#pragma once

#include <string_view>
#include <vector>

#include "di/dependencies/produced_object.h"
#include "di/resolution/poco_injection.h"

namespace Corvane::DIFramework::Dependencies {

class IDependency {
public:
    virtual ~IDependency() = default;

    /// A short display label of the kind.
    virtual std::string_view GetInternalDependencyTypeName() const = 0;
    /// Builds anew on every call where the kind builds at all.
    virtual ProducedObject
    ProduceInitializedObject(const Resolution::PocoInjection::ResolutionFunction& resolutionFunction) = 0;
    virtual const Reflect::Type* GetResultingType() const = 0;
    /// Appends the needed types in parameter order.
    virtual void GetDependencies(std::vector<const Reflect::Type*>& dependencies) const = 0;
};

} // namespace Corvane::DIFramework::Dependencies
