// The heading turn.
#include "player/motion/player_trajectory_rotator.h"

#include "platform/engine/core/time.h"
#include "platform/engine/core/transform.h"

namespace Core::Player::Motion {

// Turns the root towards the rotation passed in by the motion controller, which calls it once per
// motion step.
const Reflect::Registrar PlayerTrajectoryRotator::_registration =
    Reflect::Class<PlayerTrajectoryRotator>("Core::Player::Motion::PlayerTrajectoryRotator")
        .Base<Engine::Behaviour>()
        .Field("_rotationSpeed", &PlayerTrajectoryRotator::_rotationSpeed);

void PlayerTrajectoryRotator::Rotate(Engine::Quaternion trajectoryRotation) {
    Engine::Transform* root = GetTransform();
    // The limit scales with frame time to stay independent of frame rate: 30 degrees per second
    // over 0.02 s allows at most 0.6 degrees.
    root->SetRotation(Engine::Quaternion::RotateTowards(root->Rotation(), trajectoryRotation,
                                                        Engine::Time::DeltaTime() * _rotationSpeed));
}

} // namespace Core::Player::Motion
