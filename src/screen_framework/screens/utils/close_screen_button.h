// A button that closes the screen it sits in when clicked.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/event.h"
#include "platform/engine/core/object.h"
#include "platform/engine/ui/button.h"
#include "screen_framework/screens/game_screen.h"

namespace Plugins::Corvane::UI::Utils {

/// Requires a button on its object (one is added on wake-up when missing). Closes the nearest screen at or
/// above its object; listens to the button while enabled.
class CloseScreenButton final : public Engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static const Reflect::Registrar _registration;

    void OnClick();

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<::Corvane::UI::Screens::GameScreen> _gameScreen;
    Engine::Delegate<void()> _onClick;
};

} // namespace Plugins::Corvane::UI::Utils
