// The volume at the end of the track that starts the boss battle.
#pragma once

#include "game_flow/game_states/game_state_behavior.h"
#include "platform/engine/core/behaviour.h"

namespace Core::TrackObjects {

class FinishTrigger final : public Engine::Behaviour {
public:
    void Construct(Game::GameStateBehavior* gameStateBehavior);

    /// Selects Finish and launches it.
    void Pull();

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Game::GameStateBehavior> _gameStateBehavior;
};

} // namespace Core::TrackObjects
