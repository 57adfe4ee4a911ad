// The breakable wall.
#include "battle/wall.h"

namespace Core::Battle {

// Passes a collider's entry on to each row that still exists, without checking which collider it
// was.
const Reflect::Registrar Wall::_registration =
    Reflect::Class<Wall>("Core::Battle::Wall").Base<Engine::Behaviour>().Field("_rows", &Wall::_rows);

void Wall::OnTriggerEnter(Engine::Collider*) {
    for (const auto& row : _rows)
        if (Row* r = row.Get())
            r->Trigger();
}

} // namespace Core::Battle
