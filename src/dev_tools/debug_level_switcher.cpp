// The win button of the developer panel.
#include "dev_tools/debug_level_switcher.h"

namespace Core::UI::ContextDebug {

// Registers the component by name and, on a press, moves the injected game state machine to the
// win state; a press before Construct has supplied one does nothing.
const Reflect::Registrar DebugLevelSwitcher::_registration =
    Reflect::Class<DebugLevelSwitcher>("Core::UI::ContextDebug::DebugLevelSwitcher")
        .Base<Engine::Behaviour>()
        .Method("Construct", &DebugLevelSwitcher::Construct)
        .Method("OnClick", &DebugLevelSwitcher::OnClick);

void DebugLevelSwitcher::Construct(Game::GameStateBehavior* gameStateBehavior) {
    _gameStateBehavior = gameStateBehavior;
}

void DebugLevelSwitcher::OnClick() {
    if (Game::GameStateBehavior* states = _gameStateBehavior.Get()) {
        // InvokeCurrentState acts on whichever state is current, so the switch has to come first.
        states->SwitchState<Game::WinGameState>();
        states->InvokeCurrentState();
    }
}

} // namespace Core::UI::ContextDebug
