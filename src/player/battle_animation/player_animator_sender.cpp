// The creature's animator for the battle.
#include "player/battle_animation/player_animator_sender.h"

namespace Core::Player::Animation {

// Links the model's applier to the battle: Construct stores the battle, and Send passes an
// animator on to it.
const Reflect::Registrar PlayerAnimatorSender::_registration =
    Reflect::Class<PlayerAnimatorSender>("Core::Player::Animation::PlayerAnimatorSender")
        .Base<Engine::Behaviour>()
        .Method("Construct", &PlayerAnimatorSender::Construct);

void PlayerAnimatorSender::Construct(Battle::FinalGame* finalGame) {
    _finalGame = finalGame;
}

void PlayerAnimatorSender::Send(Engine::Animator* animator) {
    // Only the battle is checked here; a null animator is passed on as it is.
    if (Battle::FinalGame* finalGame = _finalGame.Get())
        finalGame->SetPlayerAnimator(animator);
}

} // namespace Core::Player::Animation
