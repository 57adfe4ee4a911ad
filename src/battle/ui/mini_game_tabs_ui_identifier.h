// Marks the battle's tap UI object.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace Core::Battle::UI {

class MiniGameTabsUIIdentifier final : public Engine::Behaviour {
private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Battle::UI
