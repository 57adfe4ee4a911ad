// The animation kind: the bonus run switched on and off at the element's threshold.
#include "elements/animation_transformation_type.h"

#include "elements/basic_element.h"
#include "elements/player_transformation_delegator.h"

namespace Core::Player::Transformation {

// Watches an element's share and calls the model's animation controller only when the share
// crosses the bonus threshold. `Apply` must bind the controller first; after a null delegator,
// updates switch nothing.
void AnimationTransformationType::Apply(PlayerTransformationDelegator* delegator) {
    BasicTransformationType::Apply(delegator);
    _changer = delegator ? delegator->AnimationChanger() : nullptr;
}

void AnimationTransformationType::UpdateTransformation(float value) {
    BasicTransformationType::UpdateTransformation(value);
    const Evolution::BasicElement* element = InheritedElementData();
    if (!element->IsBonusAnimation() || element->BonusAnimationType() == Evolution::CharacterAnimationType::Default)
        return;
    const float threshold = element->BonusAnimationThreshold();
    if (_changer) {
        // With a threshold of 0.6, going from 0.5 to 0.6 switches on, 0.6 to 0.5 switches back,
        // and 0.6 to 0.8 does neither.
        if (_previousValue < threshold && threshold <= value)
            _changer->Apply(element->BonusAnimationType(), element->SpeedMultiplier());
        else if (value < threshold && threshold <= _previousValue)
            _changer->ApplyDefault();
    }
    // Recorded even without a controller, so a crossing missed then is not made up later.
    _previousValue = value;
}

} // namespace Core::Player::Transformation
