// One row of the breakable wall: its parts rest as kinematic bodies until the row is triggered.
#pragma once

#include <vector>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/physics/rigidbody.h"

namespace Core::Battle {

class Row final : public Engine::Behaviour {
public:
    /// Hands every part over to the physics; parts already falling, or destroyed, are left as they are.
    void Trigger();

    const std::vector<Engine::Ref<Engine::Rigidbody>>& WallParts() const { return _wallParts; }

private:
    static const Reflect::Registrar _registration;

    std::vector<Engine::Ref<Engine::Rigidbody>> _wallParts;
};

} // namespace Core::Battle
