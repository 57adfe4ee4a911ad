// Turns the gameplay camera after the creature's heading, with a dead zone, at a fixed pitch.
#pragma once

#include <optional>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object.h"
#include "platform/engine/core/transform.h"

namespace Core::Player::Motion {

class CameraRotation final : public Engine::Behaviour {
public:
    /// After the frame's motion, so the camera turns after where the creature is now.
    void LateUpdate() override;

    void SetSource(Engine::Transform* source) { _source = source; }

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Transform> _source;
    /// Degrees per second.
    float _angularSpeed = 30.0f;
    /// Fixed local pitch, degrees.
    float _xAngle = 30.0f;
    /// Yaw differences below this many degrees keep the last target.
    float _minimalAngleDifference = 5.0f;
    /// Empty until the first turn large enough to be taken.
    std::optional<Engine::Quaternion> _previousTargetRotation;
};

} // namespace Core::Player::Motion
