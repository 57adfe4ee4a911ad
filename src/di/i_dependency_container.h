// The container contract: which object stands for a given type.
#pragma once

#include <vector>

#include "platform/reflect/registration.h"

namespace Corvane::DIFramework {

/// Objects handed out are borrowed: they live as long as the container (or the engine) that owns them.
class IDependencyContainer {
public:
    virtual ~IDependencyContainer() = default;

    virtual bool TryResolve(const Reflect::Type* type, Reflect::Object*& dependency) = 0;
    /// Whether `TryResolve` would succeed, building nothing where the container can avoid it.
    virtual bool CanBeResolvedSafe(const Reflect::Type* type) = 0;
    virtual void GetAllRegisteredExternalObjects(std::vector<Reflect::Object*>* objects) = 0;
    /// Internal objects included. The typed form is `ContainersExtensions::GetAllRegisteredObjectsOfType<T>`.
    virtual void GetAllRegisteredObjectsOfType(const Reflect::Type* type, std::vector<Reflect::Object*>* objects) = 0;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::DIFramework
