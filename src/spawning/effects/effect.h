// Marks an effect object.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace Corvane::Effects {

class Effect final : public Engine::Behaviour {
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::Effects
