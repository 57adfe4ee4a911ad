// On the creature's model: when the model starts, the battle is handed its animator, so that a model put on later
// (another skin) is the one the battle animates.
#pragma once

#include "platform/engine/animation/animator.h"
#include "platform/engine/core/behaviour.h"
#include "player/battle_animation/player_animator_sender.h"

namespace Core::Player::Animation {

class PlayerAnimationApplier final : public Engine::Behaviour {
public:
    void Construct(PlayerAnimatorSender* playerAnimatorSender);
    void Start() override;

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<PlayerAnimatorSender> _playerAnimatorSender;
};

} // namespace Core::Player::Animation
