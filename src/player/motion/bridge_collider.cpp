// The bridge marker.
#include "player/motion/bridge_collider.h"

namespace Core::Player::Motion {

// Registers the bridge marker under its qualified name; the component adds no behaviour.
const Reflect::Registrar BridgeCollider::_registration =
    Reflect::Class<BridgeCollider>("Core::Player::Motion::BridgeCollider").Base<Engine::Behaviour>();

} // namespace Core::Player::Motion
