// The close-screen button: finds its screen above it, listens to its button while enabled, closes on a click.
#include "screen_framework/screens/utils/close_screen_button.h"

#include "platform/engine/core/scene_object.h"

namespace Plugins::Corvane::UI::Utils {

// Closes the screen around a button on a click. Waking resolves the button and the screen and
// builds one delegate; enabling and disabling subscribe and unsubscribe that same delegate, so
// waking has to come first.
const Reflect::Registrar CloseScreenButton::_registration =
    Reflect::Class<CloseScreenButton>("Plugins::Corvane::UI::Utils::CloseScreenButton").Base<Engine::Behaviour>();

void CloseScreenButton::Awake() {
    Engine::Button* button = GetComponent<Engine::Button>();
    _button.Reset(button ? button : GetSceneObject()->AddComponent<Engine::Button>());
    // True admits screens whose object is inactive. The search runs once, so moving the button
    // under another screen later does not change which one it closes.
    _gameScreen.Reset(GetComponentInParent<::Corvane::UI::Screens::GameScreen>(true));
    _onClick = Engine::Delegate<void()>::Bind(this, &CloseScreenButton::OnClick);
}

void CloseScreenButton::OnEnable() {
    if (Engine::Button* button = _button.Get())
        button->onClick.Subscribe(_onClick);
}

void CloseScreenButton::OnDisable() {
    if (Engine::Button* button = _button.Get())
        button->onClick.Unsubscribe(_onClick);
}

void CloseScreenButton::OnClick() {
    if (auto* screen = _gameScreen.Get())
        screen->Close();
}

} // namespace Plugins::Corvane::UI::Utils
