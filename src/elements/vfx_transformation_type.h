// The transformation kind for particle effects that switch on.
#pragma once

#include "elements/basic_transformation_type.h"
#include "elements/vfx_tranformation_controller.h"

namespace Core::Player::Transformation {

class VFXTransformationType final : public BasicTransformationType {
public:
    using BasicTransformationType::BasicTransformationType;

    void Apply(PlayerTransformationDelegator* delegator) override;
    void UpdateTransformation(float value) override;

private:
    Engine::Ref<VFXTranformationController> _changer;
};

} // namespace Core::Player::Transformation
