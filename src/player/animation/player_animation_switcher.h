// Starts the creature's run animation when play begins.
#pragma once

#include "game_flow/game_states/game_state_behavior.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/core/behaviour.h"

namespace Core::Player::Animation {

class PlayerAnimationSwitcher final : public Engine::Behaviour {
public:
    void Construct(Game::GameStateBehavior* gameStateBehavior);

    /// Subscribed to the Play state's launch while enabled.
    void OnEnable() override;
    void OnDisable() override;

    /// Sets the animator trigger "Start".
    void SwitchToStartAnimation();

private:
    static const Reflect::Registrar _registration;
    static int StartTrigger();

    Engine::Ref<Engine::Animator> _playerAnimator;
    Engine::Ref<Game::GameStateBehavior> _gameStateBehavior;
};

} // namespace Core::Player::Animation
