// What the level complete screen shows of the element unlocking: the way to the next element after a won level.
#pragma once

#include "platform/engine/core/event.h"

namespace Core::Progression {

/// Sits on the level complete screen's element-progress object. Without one the screen treats every level as having
/// no element left to unlock.
class IElementUnlockingProgress {
public:
    /// Raised once per `ShowProgress`, when the bar has stopped: full (the element is unlocked now) ...
    Engine::Event<> OnNewElementUnlocked;
    /// ... or short of full.
    Engine::Event<> OnNewElementLocked;

    virtual ~IElementUnlockingProgress() = default;
    /// Whether an element is still to be unlocked once level `levelNumber` is won.
    virtual bool HasElementToUnlock(int levelNumber) const = 0;
    /// Shows the next element's shadow and fills the bar up to the progress level `levelNumber` makes; only called
    /// when `HasElementToUnlock(levelNumber)`.
    virtual void ShowProgress(int levelNumber) = 0;
    /// Turns the shadow into the element itself; called on `OnNewElementUnlocked`.
    virtual void ShowUnlockedElement() = 0;
    virtual void Hide() = 0;
};

} // namespace Core::Progression
