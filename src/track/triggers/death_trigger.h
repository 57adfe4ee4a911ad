// A volume that ends the run with its lose reason when the creature touches it.
#pragma once

#include "game_flow/game_states/game_state.h"
#include "game_flow/game_states/game_state_behavior.h"
#include "platform/engine/core/behaviour.h"

namespace Core::TrackObjects {

class DeathTrigger final : public Engine::Behaviour {
public:
    void Construct(Game::GameStateBehavior* gameStateBehavior);

    /// Selects Lose, sets its reason and launches it.
    void Pull();

    Game::LoseGameState::LoseReason LoseReason() const { return _loseReason; }

private:
    static const Reflect::Registrar _registration;

    Game::LoseGameState::LoseReason _loseReason = Game::LoseGameState::LoseReason::Fall;
    Engine::Ref<Game::GameStateBehavior> _gameStateBehavior;
};

/// The one way every deadly track object ends the run.
using Game::LaunchLose;

} // namespace Core::TrackObjects
