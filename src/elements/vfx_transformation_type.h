// The transformation kind for particle effects that switch on.
#pragma once

#include "elements/basic_transformation_type.h"

namespace Core::Player::Transformation {

class VFXTransformationType final : public BasicTransformationType {
public:
    using BasicTransformationType::BasicTransformationType;
};

} // namespace Core::Player::Transformation
