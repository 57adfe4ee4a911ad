// A despawnable object whose spawned state is its own active flag.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "spawning/i_despawnable.h"

namespace Corvane::Spawning {

class BasicDespawnableObject : public Engine::Behaviour, public IDespawnable {
public:
    bool IsSpawned() const override;
    /// Places the object, then activates it.
    void Spawn(Engine::Vector3 position, Engine::Quaternion rotation) override;
    /// Deactivates the object, then raises `Despawned`; the deactivation itself raises it once more.
    void Despawn() override;
    Engine::Event<IDespawnable*>& Despawned() override { return _despawned; }

    /// Deactivating the object itself (not a parent) counts as despawning it.
    void OnDisable() override;

protected:
    virtual void OnDespawned();

private:
    static const Reflect::Registrar _registration;

    Engine::Event<IDespawnable*> _despawned;
};

} // namespace Corvane::Spawning
