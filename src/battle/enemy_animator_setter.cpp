// The boss's animator for the battle.
#include "battle/enemy_animator_setter.h"

namespace Core::Battle {

// Passes the first animator found on this object or its children to the battle injected through
// Construct, which must run before Start; without a battle, Start does nothing.
const Reflect::Registrar EnemyAnimatorSetter::_registration =
    Reflect::Class<EnemyAnimatorSetter>("Core::Battle::EnemyAnimatorSetter")
        .Base<Engine::Behaviour>()
        .Method("Construct", &EnemyAnimatorSetter::Construct);

void EnemyAnimatorSetter::Construct(FinalGame* finalGame) {
    _finalGame = finalGame;
}

void EnemyAnimatorSetter::Start() {
    if (FinalGame* finalGame = _finalGame.Get())
        finalGame->SetEnemyAnimator(GetComponentInChildren<Engine::Animator>());
}

} // namespace Core::Battle
