// Marks a collider on the bridge layer that blocks the creature's sideways moves.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace Core::Player::Motion {

class BridgeCollider final : public Engine::Behaviour {
private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Player::Motion
