// The transformation kind for extra body parts that grow.
#pragma once

#include "elements/basic_transformation_type.h"

namespace Core::Player::Transformation {

class MeshTransformationType final : public BasicTransformationType {
public:
    using BasicTransformationType::BasicTransformationType;
};

} // namespace Core::Player::Transformation
