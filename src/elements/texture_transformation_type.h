// The transformation kind for skin textures that blend into the creature's material.
#pragma once

#include "elements/basic_transformation_type.h"

namespace Core::Player::Transformation {

class TextureTransformationType final : public BasicTransformationType {
public:
    using BasicTransformationType::BasicTransformationType;
};

} // namespace Core::Player::Transformation
