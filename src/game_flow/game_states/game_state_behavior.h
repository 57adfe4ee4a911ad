// The scene component that holds the eight states of a level run and a cursor on one of them.
#pragma once

#include <memory>
#include <vector>

#include "game_flow/game_states/game_state.h"
#include "platform/engine/core/behaviour.h"

namespace Core::Game {

class GameStateBehavior final : public Engine::Behaviour {
public:
    GameStateBehavior();

    /// Selects the state of class T without launching it (the last matching one; none leaves the cursor empty).
    template <class T>
    void SwitchState() {
        _currentState = nullptr;
        for (const auto& state : _allStates)
            if (dynamic_cast<T*>(state.get()))
                _currentState = state.get();
    }

    /// Launches the selected state; does nothing when none is selected.
    void InvokeCurrentState() {
        if (_currentState)
            _currentState->Launch();
    }

    /// The first state of class T; the cursor is not touched.
    template <class T>
    bool TryFindState(T*& found) const {
        for (const auto& state : _allStates)
            if (auto* t = dynamic_cast<T*>(state.get())) {
                found = t;
                return true;
            }
        found = nullptr;
        return false;
    }

    template <class T>
    bool IsCurrentState() const {
        return dynamic_cast<T*>(_currentState) != nullptr;
    }

    /// Only meaningful right after `SwitchState`; with no state selected nothing is subscribed (an error is logged).
    void SubscribeActionToCurrentState(const Action& action);
    void UnSubscribeActionToCurrentState(const Action& action);

    GameState* CurrentState() const { return _currentState; }
    const std::vector<std::unique_ptr<GameState>>& AllStates() const { return _allStates; }

private:
    static const Reflect::Registrar _registration;

    std::vector<std::unique_ptr<GameState>> _allStates;
    GameState* _currentState = nullptr;
};

/// The first state of class T of `behavior`; null without a behavior or without such a state.
template <class T>
T* FindState(const GameStateBehavior* behavior) {
    T* found = nullptr;
    if (behavior)
        behavior->TryFindState(found);
    return found;
}

/// Selects Lose and launches it for `reason`; a death already launched keeps its first reason (see `LoseGameState`).
void LaunchLose(GameStateBehavior* behavior, LoseGameState::LoseReason reason);

} // namespace Core::Game
