// Something that injects a subtree and can say, without building anything, where a need would be found.
#pragma once

#include "di/dependency_source.h"
#include "platform/engine/core/component.h"

namespace Corvane::DIFramework {

class IResolver {
public:
    virtual ~IResolver() = default;
    virtual void Resolve() = 0;
    /// `actualSource` is the flag of the place that would answer, or 0.
    virtual bool CanBeResolvedSafe(Engine::Component* component, const Reflect::Type* type,
                                   DependencySource& actualSource) = 0;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::DIFramework
