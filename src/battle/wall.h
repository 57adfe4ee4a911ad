// The wall before the arena: anything entering its trigger volume breaks every row of it.
#pragma once

#include <vector>

#include "battle/row.h"
#include "platform/engine/core/behaviour.h"

namespace Core::Battle {

class Wall final : public Engine::Behaviour {
public:
    /// Repeated entries trigger the rows again, which changes nothing.
    void OnTriggerEnter(Engine::Collider* other) override;

private:
    static const Reflect::Registrar _registration;

    std::vector<Engine::Ref<Row>> _rows;
};

} // namespace Core::Battle
