// The transformation kind for skin textures that blend into the creature's material.
#pragma once

#include "elements/basic_transformation_type.h"
#include "elements/texture_transformation_controller.h"

namespace Core::Player::Transformation {

class TextureTransformationType final : public BasicTransformationType {
public:
    using BasicTransformationType::BasicTransformationType;

    void Apply(PlayerTransformationDelegator* delegator) override;
    void UpdateTransformation(float value) override;

private:
    Engine::Ref<TextureTransformationController> _changer;
};

} // namespace Core::Player::Transformation
