// The texture kind: a slot of the creature's material per element.
#include "elements/texture_transformation_type.h"

#include "elements/player_transformation_delegator.h"

namespace Core::Player::Transformation {

// Ties one element to a slot of the creature's material. Apply registers the element with the
// delegator's texture controller, and UpdateTransformation sends the element along with its share,
// since the controller finds the slot by element.
void TextureTransformationType::Apply(PlayerTransformationDelegator* delegator) {
    BasicTransformationType::Apply(delegator);
    _changer = delegator ? delegator->TextureChanger() : nullptr;
    if (_changer)
        _changer->Initialize(InheritedElementData());
}

void TextureTransformationType::UpdateTransformation(float value) {
    BasicTransformationType::UpdateTransformation(value);
    if (_changer)
        _changer->UpdateTextureDegree(InheritedElementData(), value);
}

} // namespace Core::Player::Transformation
