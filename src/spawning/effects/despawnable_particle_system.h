// A despawnable object whose particle system restarts on every spawn and despawns the object when it stops.
#pragma once

#include "spawning/basic_despawnable_object.h"
#include "spawning/effects/i_particle_playback.h"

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

    Engine::Ref<IParticlePlayback> _particleSystem;
};

} // namespace Corvane::Effects
