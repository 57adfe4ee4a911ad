// Moves the creature's root forward along its own heading at the run speed.
#pragma once

#include "elements/i_run_speed.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object.h"
#include "platform/engine/math/vector3.h"
#include "player/motion/spline_motion_detector.h"

namespace Core::Player::Motion {

class StraightMover final : public Engine::Behaviour, public Transformation::IRunSpeed {
public:
    void Construct(SplineMotionDetector* splineMotionDetector);

    /// Hands the run speed to the detector.
    void Awake() override;

    float SpeedMultiplier() const override { return _speedMultiplier; }
    /// Also sets the detector's speed to the run speed times `value`.
    void SetSpeedMultiplier(float value) override;
    /// Distance per second before the multiplier.
    float GetSpeed() const { return _speed; }

    /// Moves the root by one frame along its forward direction and returns that direction.
    Engine::Vector3 Move();

private:
    static const Reflect::Registrar _registration;

    float _speed = 5.0f;
    float _speedMultiplier = 1.0f;
    Engine::Ref<SplineMotionDetector> _splineMotionDetector;
};

} // namespace Core::Player::Motion
