// The water splash.
#include "feedback/vfx_fall_into_the_water.h"

#include "platform/engine/core/scene_object.h"

namespace Core::Feedback {

// Detaches the splash from its parent and starts its particles, in that order.
const Reflect::Registrar VFXFallIntoTheWater::_registration =
    Reflect::Class<VFXFallIntoTheWater>("Core::Feedback::VFXFallIntoTheWater")
        .Base<Engine::Behaviour>()
        .Field("_particles", &VFXFallIntoTheWater::_particles)
        .Method("Play", &VFXFallIntoTheWater::Play);

void VFXFallIntoTheWater::Play() {
    // A null parent makes this a root transform, so the creature's later movement no longer
    // carries it.
    GetTransform()->SetParent(nullptr, true);
    // The assigned system wins over one on this object.
    Engine::ParticleSystem* particles = _particles ? _particles.Get() : GetComponent<Engine::ParticleSystem>();
    if (particles)
        particles->Play();
}

} // namespace Core::Feedback
