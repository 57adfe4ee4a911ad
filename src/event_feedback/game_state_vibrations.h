// The haptics of a won and of a lost level, subscribed from wake-up for the life of the scene.
#pragma once

#include "event_feedback/vibration_base.h"
#include "game_flow/game_states/game_state_behavior.h"

namespace Core::Feedback {

template <class TState>
class StateVibration : public VibrationBase {
public:
    void Construct(Game::GameStateBehavior* gameStateBehavior) { _gameStateBehavior = gameStateBehavior; }
    void Awake() override {
        if (!_gameStateBehavior)
            return;
        _gameStateBehavior->template SwitchState<TState>();
        _gameStateBehavior->SubscribeActionToCurrentState(Game::Action::Bind(this, &StateVibration::OnLaunched));
    }

private:
    void OnLaunched() { Vibrate(); }

    Engine::Ref<Game::GameStateBehavior> _gameStateBehavior;
};

class WinVibration final : public StateVibration<Game::WinGameState> {
private:
    static const Reflect::Registrar _registration;
};

class LoseVibration final : public StateVibration<Game::LoseGameState> {
private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Feedback
