// The transformation delegator component.
#include "elements/player_transformation_delegator.h"

namespace Core::Player::Transformation {

// Holds the four controllers handed over in Construct and gives them out through plain getters.
// The mesh, texture and effect kinds read their getter once, in Apply, and keep the result.
const Reflect::Registrar PlayerTransformationDelegator::_registration =
    Reflect::Class<PlayerTransformationDelegator>("Core::Player::Transformation::PlayerTransformationDelegator")
        .Base<Engine::Behaviour>()
        .Method("Construct", &PlayerTransformationDelegator::Construct);

// Has to run before a kind's Apply: a controller set later is not noticed by a kind that already
// fetched null.
void PlayerTransformationDelegator::Construct(TextureTransformationController* textureChanger,
                                              MeshTransformationController* meshChanger,
                                              VFXTranformationController* vfxChanger,
                                              AnimationTransformationController* animationChanger) {
    _textureChanger = textureChanger;
    _meshChanger = meshChanger;
    _vfxChanger = vfxChanger;
    _animationChanger = animationChanger;
}

} // namespace Core::Player::Transformation
