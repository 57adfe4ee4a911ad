// The transformation delegator component.
#include "elements/player_transformation_delegator.h"

namespace Core::Player::Transformation {

const Reflect::Registrar PlayerTransformationDelegator::_registration =
    Reflect::Class<PlayerTransformationDelegator>("Core::Player::Transformation::PlayerTransformationDelegator")
        .Base<Engine::Behaviour>();

} // namespace Core::Player::Transformation
