// The entry to the transformation controllers of the creature's current model.
#pragma once

#include "elements/animation_transformation_controller.h"
#include "elements/mesh_transformation_controller.h"
#include "elements/texture_transformation_controller.h"
#include "elements/vfx_tranformation_controller.h"
#include "platform/engine/core/behaviour.h"

namespace Core::Player::Transformation {

/// Sits on the model; a new model (a skin) brings its own delegator. A controller may be null when the model
/// lacks it; the kinds then do nothing.
class PlayerTransformationDelegator final : public Engine::Behaviour {
public:
    void Construct(TextureTransformationController* textureChanger, MeshTransformationController* meshChanger,
                   VFXTranformationController* vfxChanger, AnimationTransformationController* animationChanger);

    TextureTransformationController* TextureChanger() const { return _textureChanger.Get(); }
    MeshTransformationController* MeshChanger() const { return _meshChanger.Get(); }
    VFXTranformationController* VFXChanger() const { return _vfxChanger.Get(); }
    AnimationTransformationController* AnimationChanger() const { return _animationChanger.Get(); }

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<TextureTransformationController> _textureChanger;
    Engine::Ref<MeshTransformationController> _meshChanger;
    Engine::Ref<VFXTranformationController> _vfxChanger;
    Engine::Ref<AnimationTransformationController> _animationChanger;
};

} // namespace Core::Player::Transformation
