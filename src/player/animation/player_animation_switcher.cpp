// The run animation's start.
#include "player/animation/player_animation_switcher.h"

#include "game_flow/game_states/game_state.h"

namespace Core::Player::Animation {

// Fires the animator's start trigger when the Play state launches. Construct stores the state
// behaviour, OnEnable subscribes to the launch and OnDisable unsubscribes. Construct has to come
// before OnEnable: without the behaviour or its Play state, the subscription is skipped silently
// and not tried again until the next enable.
const Reflect::Registrar PlayerAnimationSwitcher::_registration =
    Reflect::Class<PlayerAnimationSwitcher>("Core::Player::Animation::PlayerAnimationSwitcher")
        .Base<Engine::Behaviour>()
        .Method("Construct", &PlayerAnimationSwitcher::Construct)
        .Field("_playerAnimator", &PlayerAnimationSwitcher::_playerAnimator);

int PlayerAnimationSwitcher::StartTrigger() {
    // The static local is hashed on the first call and reused afterwards.
    static const int hash = Engine::Animator::StringToHash("Start");
    return hash;
}

void PlayerAnimationSwitcher::Construct(Game::GameStateBehavior* gameStateBehavior) {
    _gameStateBehavior = gameStateBehavior;
}

void PlayerAnimationSwitcher::OnEnable() {
    Game::PlayGameState* play = nullptr;
    if (_gameStateBehavior && _gameStateBehavior->TryFindState(play))
        play->SubscribeActionToLaunch(Game::Action::Bind(this, &PlayerAnimationSwitcher::SwitchToStartAnimation));
}

void PlayerAnimationSwitcher::OnDisable() {
    Game::PlayGameState* play = nullptr;
    // The action is built anew, so it must name the same object and method as in OnEnable to match
    // that subscription.
    if (_gameStateBehavior && _gameStateBehavior->TryFindState(play))
        play->UnSubscribeActionToLaunch(Game::Action::Bind(this, &PlayerAnimationSwitcher::SwitchToStartAnimation));
}

void PlayerAnimationSwitcher::SwitchToStartAnimation() {
    if (Engine::Animator* animator = _playerAnimator.Get())
        animator->SetTrigger(StartTrigger());
}

} // namespace Core::Player::Animation
