// The window that offers the creature one refill in the battle for a rewarded advertisement.
#pragma once

#include "platform/reflect/object.h"

namespace Core::Battle {

/// Implemented by the refill screen; the battle finds the scene's one when the creature dies. While it is open the
/// game's time scale is 0; when it closes it restores the time scale and calls `FinalGame::CheckPlayerEndOfBattle`,
/// after `FinalGame::RefillPlayerHP` when the advertisement paid out.
class IRefillWindow {
public:
    virtual ~IRefillWindow() = default;
    virtual void OpenWindow() = 0;
};

} // namespace Core::Battle
