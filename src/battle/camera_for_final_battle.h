// Marks the object whose virtual camera looks at the arena.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace Core::Battle {

class CameraForFinalBattle final : public Engine::Behaviour {
private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Battle
