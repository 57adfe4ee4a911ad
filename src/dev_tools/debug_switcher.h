// Marks the root of the developer's tools in a scene; the object also carries the engine's developer-only tag.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace Core::UI::ContextDebug {

class DebugSwitcher final : public Engine::Behaviour {
private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::UI::ContextDebug
