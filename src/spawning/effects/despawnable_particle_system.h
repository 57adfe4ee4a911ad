// A despawnable object whose particle system restarts on every spawn and despawns the object when it stops.
#pragma once

#include "platform/engine/particles/particle_system.h"
#include "spawning/basic_despawnable_object.h"

namespace Corvane::Effects {

class DespawnableParticleSystem final : public Spawning::BasicDespawnableObject {
public:
    /// Places and activates the object, then clears and plays the particle system.
    void Spawn(Engine::Vector3 position, Engine::Quaternion rotation) override;

    void Awake() override;
    void OnDestroy() override;

private:
    static const Reflect::Registrar _registration;

    void OnParticleSystemStopped();

    /// Its `Stopped` event is raised only when the system's stop action is `Callback`.
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
};

} // namespace Corvane::Effects
