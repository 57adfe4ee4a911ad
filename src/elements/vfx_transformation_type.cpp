// The effects kind: the element's effect group.
#include "elements/vfx_transformation_type.h"

#include "elements/player_transformation_delegator.h"

namespace Core::Player::Transformation {

// Ties one element to the effect controller. Apply registers the element at share 0, and
// UpdateTransformation reports its new share, from which the controller works out which effects to
// show or hide.
void VFXTransformationType::Apply(PlayerTransformationDelegator* delegator) {
    BasicTransformationType::Apply(delegator);
    _changer = delegator ? delegator->VFXChanger() : nullptr;
    if (_changer)
        _changer->Initialize(InheritedElementData());
}

void VFXTransformationType::UpdateTransformation(float value) {
    BasicTransformationType::UpdateTransformation(value);
    if (_changer)
        _changer->UpdateVFX(InheritedElementData(), value);
}

} // namespace Core::Player::Transformation
