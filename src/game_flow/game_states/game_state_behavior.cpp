// The game states component.
#include "game_flow/game_states/game_state_behavior.h"

#include "platform/engine/core/debug.h"

namespace Core::Game {

// Builds one object of each state class and passes subscriptions on to the one the cursor selects.
// The vector owns the states as long as the component lives, and the cursor is a plain pointer to
// one of them, so a state has to be selected before anything is subscribed.
const Reflect::Registrar GameStateBehavior::_registration =
    Reflect::Class<GameStateBehavior>("Core::Game::GameStateBehavior").Base<Engine::Behaviour>();

// States are looked up by class, not by position, so the order here does not matter while each
// class appears once.
GameStateBehavior::GameStateBehavior() {
    _allStates.push_back(std::make_unique<PrestartGameState>());
    _allStates.push_back(std::make_unique<StartGameState>());
    _allStates.push_back(std::make_unique<PlayGameState>());
    _allStates.push_back(std::make_unique<CompleteGameState>());
    _allStates.push_back(std::make_unique<WinGameState>());
    _allStates.push_back(std::make_unique<LoseGameState>());
    _allStates.push_back(std::make_unique<PrefinishGameState>());
    _allStates.push_back(std::make_unique<FinishGameState>());
}

void GameStateBehavior::SubscribeActionToCurrentState(const Action& action) {
    if (!_currentState) {
        Engine::Debug::LogError("GameStateBehavior: no state is selected to subscribe to", this);
        return;
    }
    _currentState->SubscribeActionToLaunch(action);
}

// Acts on the state selected now: select the one used for subscribing first, or the action stays
// subscribed there.
void GameStateBehavior::UnSubscribeActionToCurrentState(const Action& action) {
    if (!_currentState) {
        Engine::Debug::LogError("GameStateBehavior: no state is selected to unsubscribe from", this);
        return;
    }
    _currentState->UnSubscribeActionToLaunch(action);
}

void LaunchLose(GameStateBehavior* behavior, LoseGameState::LoseReason reason) {
    if (!behavior)
        return;
    // The cursor moves to Lose even when the death has already launched and `LaunchFor` then does
    // nothing.
    behavior->SwitchState<LoseGameState>();
    if (auto* lose = dynamic_cast<LoseGameState*>(behavior->CurrentState()))
        lose->LaunchFor(reason);
}

} // namespace Core::Game
