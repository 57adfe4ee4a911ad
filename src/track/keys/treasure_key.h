// A treasure key lying on the track; the creature's touch takes it.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/particles/particle_system.h"

namespace Core::Treasure {

class TreasureKey final : public Engine::Behaviour {
public:
    /// Adds the key to the scene's handler, plays the pick-up sound and effect and removes the key. A second touch
    /// in the same frame does nothing.
    void Pull();

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::ParticleSystem> _fx;
    bool _pulled = false;
};

} // namespace Core::Treasure
