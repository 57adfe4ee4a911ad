// A despawnable object whose particle system restarts on every spawn and despawns the object when it stops.
#include "spawning/effects/despawnable_particle_system.h"

#include "platform/engine/core/scene_object.h"

namespace Corvane::Effects {

// Ties an object's spawned time to one run of its particle system. Awake finds the system and
// listens for its stop, Spawn starts the run, and the stop event leads to the inherited Despawn,
// which notifies the listeners. An object without a particle system still spawns, but has to be
// despawned by other code.
const Reflect::Registrar DespawnableParticleSystem::_registration =
    Reflect::Class<DespawnableParticleSystem>("Corvane::Effects::DespawnableParticleSystem")
        .Base<Spawning::BasicDespawnableObject>();

void DespawnableParticleSystem::Awake() {
    _particleSystem = GetComponent<Engine::ParticleSystem>();
    if (Engine::ParticleSystem* particles = _particleSystem.Get())
        particles->Stopped.Subscribe(this, &DespawnableParticleSystem::OnParticleSystemStopped);
}

void DespawnableParticleSystem::OnDestroy() {
    if (Engine::ParticleSystem* particles = _particleSystem.Get())
        particles->Stopped.Unsubscribe(this, &DespawnableParticleSystem::OnParticleSystemStopped);
}

void DespawnableParticleSystem::Spawn(Engine::Vector3 position, Engine::Quaternion rotation) {
    // Activation goes first: an object that began inactive may run Awake only now, and Awake fills
    // _particleSystem.
    BasicDespawnableObject::Spawn(position, rotation);
    if (Engine::ParticleSystem* particles = _particleSystem.Get()) {
        // Clears particles left from the previous use, so a reused effect starts empty.
        particles->Clear();
        particles->Play();
    }
}

void DespawnableParticleSystem::OnParticleSystemStopped() {
    Despawn();
}

} // namespace Corvane::Effects
