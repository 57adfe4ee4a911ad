// Passes the creature's animator on to the boss battle.
#pragma once

#include "battle/final_game.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/core/behaviour.h"

namespace Core::Player::Animation {

class PlayerAnimatorSender final : public Engine::Behaviour {
public:
    void Construct(Battle::FinalGame* finalGame);

    /// The battle then animates `animator`; a sender that was never given the battle does nothing.
    void Send(Engine::Animator* animator);

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Battle::FinalGame> _finalGame;
};

} // namespace Core::Player::Animation
