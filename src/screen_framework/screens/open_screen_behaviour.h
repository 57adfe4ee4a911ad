// Base of behaviours that act only while their screen is open.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "screen_framework/screens/i_screen_listener.h"

namespace Corvane::UI::Screens {

class OpenScreenBehaviour : public Engine::Behaviour, public IScreenListener {
public:
    bool ShouldBeAwaited() override { return false; }
    /// Calls `OnUpdate(deltaTime)` while the screen is open.
    void OnUpdate(GameScreen* gameScreen, float deltaTime) override;
    void OnOpened(GameScreen*) override {}
    void OnClosed(GameScreen*) override {}
    void OnClosedImmediately(GameScreen*) override {}

protected:
    OpenScreenBehaviour() = default;
    /// Unscaled seconds.
    virtual void OnUpdate(float deltaTime) = 0;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::UI::Screens
