// The common part of the transformation kinds: the binding and the last value handed on.
#include "elements/basic_transformation_type.h"

namespace Core::Player::Transformation {

void BasicTransformationType::Apply(PlayerTransformationDelegator* delegator) {
    _delegator = delegator;
}

void BasicTransformationType::UpdateTransformation(float value) {
    _value = value;
}

} // namespace Core::Player::Transformation
