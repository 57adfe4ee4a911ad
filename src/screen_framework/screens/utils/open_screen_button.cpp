// The open-screen button: listens to its button while enabled and opens its screen on a click.
#include "screen_framework/screens/utils/open_screen_button.h"

#include "platform/engine/core/scene_object.h"

namespace Plugins::Corvane::UI::Utils {

// Opens an assigned screen on a click. Waking resolves the button and builds the delegate that
// enabling subscribes and disabling unsubscribes, so it has to run before either. The screen comes
// from a registered field, not from a search, and need not be a parent of the button.
const Reflect::Registrar OpenScreenButton::_registration =
    Reflect::Class<OpenScreenButton>("Plugins::Corvane::UI::Utils::OpenScreenButton")
        .Base<Engine::Behaviour>()
        .Field("_gameScreen", &OpenScreenButton::_gameScreen);

void OpenScreenButton::Awake() {
    Engine::Button* button = GetComponent<Engine::Button>();
    _button.Reset(button ? button : GetSceneObject()->AddComponent<Engine::Button>());
    _onClick = Engine::Delegate<void()>::Bind(this, &OpenScreenButton::OnClick);
}

void OpenScreenButton::OnEnable() {
    if (Engine::Button* button = _button.Get())
        button->onClick.Subscribe(_onClick);
}

void OpenScreenButton::OnDisable() {
    if (Engine::Button* button = _button.Get())
        button->onClick.Unsubscribe(_onClick);
}

void OpenScreenButton::OnClick() {
    // Without a live screen the click does nothing, and Open itself ignores a screen already
    // opened.
    if (auto* screen = _gameScreen.Get())
        screen->Open();
}

} // namespace Plugins::Corvane::UI::Utils
