// Hands the battle the boss's animator: the first one on the boss's object or below it.
#pragma once

#include "battle/final_game.h"
#include "platform/engine/core/behaviour.h"

namespace Core::Battle {

class EnemyAnimatorSetter final : public Engine::Behaviour {
public:
    void Construct(FinalGame* finalGame);
    void Start() override;

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<FinalGame> _finalGame;
};

} // namespace Core::Battle
