// The developer button that counts the level as won.
#pragma once

#include "game_flow/game_states/game_state_behavior.h"
#include "platform/engine/core/behaviour.h"

namespace Core::UI::ContextDebug {

class DebugLevelSwitcher final : public Engine::Behaviour {
public:
    void Construct(Game::GameStateBehavior* gameStateBehavior);
    /// Launches Win, as if the level were won.
    void OnClick();

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Game::GameStateBehavior> _gameStateBehavior;
};

} // namespace Core::UI::ContextDebug
