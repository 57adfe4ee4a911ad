// The fall marker.
#include "player/motion/fall_collider.h"

namespace Core::Player::Motion {

// Registers the fall marker under its qualified name; the component adds no behaviour.
const Reflect::Registrar FallCollider::_registration =
    Reflect::Class<FallCollider>("Core::Player::Motion::FallCollider").Base<Engine::Behaviour>();

} // namespace Core::Player::Motion
