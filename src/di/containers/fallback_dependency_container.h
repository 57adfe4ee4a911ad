// A container that answers engine-object types by searching the whole scene.
#pragma once

#include "di/i_dependency_container.h"
#include "di/typed_cache.h"
#include "platform/engine/core/behaviour.h"

namespace Corvane::DIFramework::Containers {

class FallbackDependencyContainer final : public Engine::Behaviour, public IDependencyContainer {
public:
    bool TryResolve(const Reflect::Type* type, Reflect::Object*& dependency) override;
    bool CanBeResolvedSafe(const Reflect::Type* type) override;
    /// Appends nothing: the container hands out only what it was asked for.
    void GetAllRegisteredExternalObjects(std::vector<Reflect::Object*>* objects) override;
    void GetAllRegisteredObjectsOfType(const Reflect::Type* type, std::vector<Reflect::Object*>* objects) override;

private:
    static const Reflect::Registrar _registration;

    static Reflect::Object* FindInScene(const Reflect::Type& type);

    /// Grows with every successful search; never cleared.
    TypedCache _cache;
};

} // namespace Corvane::DIFramework::Containers
