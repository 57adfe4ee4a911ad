// The shared steering state.
#include "player/motion/movement_data.h"

#include <cmath>

#include "platform/engine/math/mathf.h"

namespace Core::Player::Motion {

// Registers the steering state and guards its sideways offset.
const Reflect::Registrar MovementData::_registration =
    Reflect::Class<MovementData>("Core::Player::Motion::MovementData").Base<Engine::Behaviour>();

void MovementData::SetSidewaysDelta(float value) {
    // Infinities are dropped as well, so the previous offset stays instead of jumping to an edge.
    if (std::isfinite(value))
        _sidewaysDelta = Engine::Mathf::Clamp(value, -1.0f, 1.0f);
}

} // namespace Core::Player::Motion
