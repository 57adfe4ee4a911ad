// One body part that grows with its element's share: hidden at wake-up, scaled along its curve afterwards.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/math/animation_curve.h"
#include "platform/engine/math/vector3.h"
#include "platform/tween/handle.h"

namespace Core::Player::Transformation {

class MeshTransformationGroup final : public Engine::Behaviour {
public:
    /// Remembers the authored local scale as the full size and hides the part.
    void Awake() override;
    void OnDestroy() override;

    /// Stops a running growth and tweens the local scale to the full size times `Curve(value)`.
    void Resize(float value);

    Engine::Vector3 MaxSize() const { return _maxSize; }

    /// Maps the element's share (0 to 1) to a factor of the full size.
    Engine::AnimationCurve Curve;

private:
    static const Reflect::Registrar _registration;

    float _timeToChange = 0.5f;
    Engine::Vector3 _maxSize;
    Tween::Handle _currentAnimation;
};

} // namespace Core::Player::Transformation
