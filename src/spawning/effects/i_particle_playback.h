// What a despawnable particle effect needs of the particle system on its object: clear, play, and a stop report.
#pragma once

#include "platform/engine/core/event.h"
#include "platform/reflect/registration.h"

namespace Corvane::Effects {

class IParticlePlayback {
public:
    virtual ~IParticlePlayback() = default;
    /// Removes every live particle.
    virtual void Clear() = 0;
    virtual void Play() = 0;
    /// Raised once the system has stopped and its last particle has died.
    virtual Engine::Event<>& Stopped() = 0;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::Effects
