// What the economy's screens ask of the level complete screen, which is built above them.
#pragma once

#include "platform/reflect/registration.h"

namespace Core {

class ILevelCompleteScreen {
public:
    virtual ~ILevelCompleteScreen() = default;
    /// From now on the screen opens by itself when Win is launched.
    virtual void SubscribeOpeningScreen() = 0;
    virtual void UnsubscribeOpeningScreen() = 0;
    /// Opens the screen after its own delay.
    virtual void OpenScreen() = 0;
    /// Goes on with the way out of the level (the treasure screen calls it when it closes).
    virtual void OnLevelChange() = 0;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core
