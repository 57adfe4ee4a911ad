// The transformation kind for extra body parts that grow.
#pragma once

#include "elements/basic_transformation_type.h"
#include "elements/mesh_transformation_controller.h"

namespace Core::Player::Transformation {

class MeshTransformationType final : public BasicTransformationType {
public:
    using BasicTransformationType::BasicTransformationType;

    void Apply(PlayerTransformationDelegator* delegator) override;
    void UpdateTransformation(float value) override;

private:
    Engine::Ref<MeshTransformationController> _changer;
};

} // namespace Core::Player::Transformation
