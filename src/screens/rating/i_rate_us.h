// The rate-us window the next-level press passes through.
#pragma once

#include "platform/engine/core/event.h"

namespace Core::UI {

class IRateUs {
public:
    /// Raised when the window closes: after the player's answer, or at once when it does not open.
    Engine::Event<> OnWindowClosed;

    virtual ~IRateUs() = default;
    /// Opens the window when its rules (or `forceShow`) say so; otherwise closes it at once.
    virtual void CheckRateUs(bool forceShow) = 0;
};

} // namespace Core::UI
