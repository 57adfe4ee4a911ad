// The body yaw.
#include "player/motion/player_rotation.h"

#include "platform/engine/core/time.h"
#include "platform/engine/math/mathf.h"

namespace Core::Player::Motion {

// Eases a stored yaw towards the drag rate times the maximum angle and writes it to the pivot.
const Reflect::Registrar PlayerRotation::_registration =
    Reflect::Class<PlayerRotation>("Core::Player::Motion::PlayerRotation")
        .Base<Engine::Behaviour>()
        .Field("_maxAngle", &PlayerRotation::_maxAngle)
        .Field("_smoothTime", &PlayerRotation::_smoothTime)
        .Field("_pivot", &PlayerRotation::_pivot);

void PlayerRotation::Rotate(float difference, Engine::Vector3, Engine::Vector3, Engine::Quaternion, bool) {
    // With a maximum of 60, a rate of 0.5 aims at 30 degrees; from 0, a 0.02 s frame at smoothing
    // 1 moves the yaw to 0.6.
    _angle = Engine::Mathf::Lerp(_angle, _maxAngle * difference, Engine::Time::DeltaTime() * _smoothTime);
    if (Engine::Transform* pivot = _pivot.Get())
        pivot->SetLocalEulerAngles({0.0f, _angle, 0.0f});
}

} // namespace Core::Player::Motion
