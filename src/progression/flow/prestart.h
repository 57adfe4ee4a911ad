// Reacting to the Prestart launch: the economy's badges and the new-skin screen look at the level there.
#pragma once

#include "game_flow/game_states/game_state_behavior.h"

namespace Core {

/// Nothing happens without game states.
inline void SubscribeToPrestart(Game::GameStateBehavior* states, const Game::Action& action) {
    if (!states)
        return;
    states->SwitchState<Game::PrestartGameState>();
    states->SubscribeActionToCurrentState(action);
}

inline void UnsubscribeFromPrestart(Game::GameStateBehavior* states, const Game::Action& action) {
    if (!states)
        return;
    states->SwitchState<Game::PrestartGameState>();
    states->UnSubscribeActionToCurrentState(action);
}

} // namespace Core
