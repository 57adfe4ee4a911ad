// The forward run.
#include "player/motion/straight_mover.h"

#include "platform/engine/core/time.h"
#include "platform/engine/core/transform.h"

namespace Core::Player::Motion {

// Moves the root along its own forward axis and keeps the spline detector's speed in step with the
// run speed. Construct has to supply the detector before Awake for the initial speed to reach it.
const Reflect::Registrar StraightMover::_registration =
    Reflect::Class<StraightMover>("Core::Player::Motion::StraightMover")
        .Base<Engine::Behaviour>()
        .Base<Transformation::IRunSpeed>()
        .Method("Construct", &StraightMover::Construct)
        .Field("_speed", &StraightMover::_speed)
        .Field("_speedMultiplier", &StraightMover::_speedMultiplier);

void StraightMover::Construct(SplineMotionDetector* splineMotionDetector) {
    _splineMotionDetector = splineMotionDetector;
}

void StraightMover::Awake() {
    if (_splineMotionDetector)
        _splineMotionDetector->Speed = _speed;
}

// The value replaces the previous multiplier and does not compound, since _speed stays untouched:
// 5 with a multiplier of 1.5 gives the detector 7.5.
void StraightMover::SetSpeedMultiplier(float value) {
    _speedMultiplier = value;
    if (_splineMotionDetector)
        _splineMotionDetector->Speed = _speed * value;
}

Engine::Vector3 StraightMover::Move() {
    Engine::Transform* root = GetTransform();
    const Engine::Vector3 forward = root->Forward();
    // At speed 5, multiplier 2 and a frame of 0.02 s, the step is 0.2.
    root->SetPosition(root->Position() + forward * (_speed * _speedMultiplier * Engine::Time::DeltaTime()));
    return forward;
}

} // namespace Core::Player::Motion
