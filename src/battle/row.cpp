// A row of wall parts.
#include "battle/row.h"

namespace Core::Battle {

// Lets each wall part that still exists fall, by switching its body from kinematic to simulated
// when the row is triggered.
const Reflect::Registrar Row::_registration =
    Reflect::Class<Row>("Core::Battle::Row").Base<Engine::Behaviour>().Field("_wallParts", &Row::_wallParts);

void Row::Trigger() {
    for (const auto& part : _wallParts)
        if (Engine::Rigidbody* body = part.Get())
            body->SetIsKinematic(false);
}

} // namespace Core::Battle
