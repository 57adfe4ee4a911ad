// The model's animator handed to the battle.
#include "player/battle_animation/player_animation_applier.h"

namespace Core::Player::Animation {

// Sends the model's animator towards the battle once, when the model starts. Construct must have
// stored the sender by then, or nothing is sent; a later change of _animator does not reach the
// battle by itself.
const Reflect::Registrar PlayerAnimationApplier::_registration =
    Reflect::Class<PlayerAnimationApplier>("Core::Player::Animation::PlayerAnimationApplier")
        .Base<Engine::Behaviour>()
        .Method("Construct", &PlayerAnimationApplier::Construct)
        .Field("_animator", &PlayerAnimationApplier::_animator);

void PlayerAnimationApplier::Construct(PlayerAnimatorSender* playerAnimatorSender) {
    _playerAnimatorSender = playerAnimatorSender;
}

void PlayerAnimationApplier::Start() {
    if (PlayerAnimatorSender* sender = _playerAnimatorSender.Get())
        sender->Send(_animator.Get());
}

} // namespace Core::Player::Animation
