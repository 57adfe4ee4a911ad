// The transformation kind for the bonus run animation.
#pragma once

#include "elements/animation_transformation_controller.h"
#include "elements/basic_transformation_type.h"

namespace Core::Player::Transformation {

class AnimationTransformationType final : public BasicTransformationType {
public:
    using BasicTransformationType::BasicTransformationType;

    void Apply(PlayerTransformationDelegator* delegator) override;
    /// Switches the bonus on when the share crosses the element's threshold upwards, off when it falls below.
    void UpdateTransformation(float value) override;

private:
    Engine::Ref<AnimationTransformationController> _changer;
    float _previousValue = 0.0f;
};

} // namespace Core::Player::Transformation
