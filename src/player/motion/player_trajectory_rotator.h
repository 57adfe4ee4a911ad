// Turns the creature's root towards the track's heading at a limited rate.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/math/quaternion.h"

namespace Core::Player::Motion {

class PlayerTrajectoryRotator final : public Engine::Behaviour {
public:
    void Rotate(Engine::Quaternion trajectoryRotation);

private:
    static const Reflect::Registrar _registration;

    /// Degrees per second.
    float _rotationSpeed = 30.0f;
};

} // namespace Core::Player::Motion
