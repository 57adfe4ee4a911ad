// Marks a collider that switches the creature's current track section to its lower, alternative path.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace Core::Player::Motion {

class FallCollider final : public Engine::Behaviour {
private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Player::Motion
