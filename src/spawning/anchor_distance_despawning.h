// Despawns its object once it is far enough from the spawn anchor on the ground plane.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "spawning/i_despawnable.h"
#include "spawning/spawn_anchor.h"

namespace Corvane::Spawning {

class AnchorDistanceDespawning final : public Engine::Behaviour {
public:
    /// Injected; nothing is despawned without both.
    void Construct(IDespawnable* despawnable, SpawnAnchor* spawnAnchor);

    void OnEnable() override;
    void Update() override;

private:
    static const Reflect::Registrar _registration;

    /// World units, measured on x and z only.
    float _despawnDistance = 75.0f;
    /// Seconds of game time after enabling during which the object is never despawned.
    float _minLifetime = 10.0f;
    Engine::Ref<IDespawnable> _despawnable;
    Engine::Ref<SpawnAnchor> _spawnAnchor;
    float _enableTime = 0.0f;
};

} // namespace Corvane::Spawning
