// The splash where the creature falls into water.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/particles/particle_system.h"

namespace Core::Feedback {

class VFXFallIntoTheWater final : public Engine::Behaviour {
public:
    /// Leaves its parent first, so the splash stays where the creature entered the water, then plays.
    void Play();

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::ParticleSystem> _particles;
};

} // namespace Core::Feedback
