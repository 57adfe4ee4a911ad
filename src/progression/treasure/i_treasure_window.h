// The treasure window the level complete screen detours through when enough keys are stored.
#pragma once

#include "platform/engine/core/event.h"

namespace Core::Progression {

class ITreasureWindow {
public:
    /// Raised when the player leaves the window; the level complete screen goes on to the next level then.
    Engine::Event<> OnWindowClosed;

    virtual ~ITreasureWindow() = default;
    virtual void OpenWindow() = 0;
};

} // namespace Core::Progression
