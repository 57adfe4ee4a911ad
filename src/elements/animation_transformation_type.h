// The transformation kind for the bonus run animation.
#pragma once

#include "elements/basic_transformation_type.h"

namespace Core::Player::Transformation {

class AnimationTransformationType final : public BasicTransformationType {
public:
    using BasicTransformationType::BasicTransformationType;
};

} // namespace Core::Player::Transformation
