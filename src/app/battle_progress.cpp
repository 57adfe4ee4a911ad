// The battle's state for the run report.
#include "app/battle_progress.h"

#include "battle/final_game.h"
#include "platform/engine/core/scene_manager.h"

namespace App {

// Looks up the battle among the scene's objects and copies its state into a JSON object as it
// stands at the call, keeping nothing between calls. The enemy is looked up separately, so its two
// keys are present only when one is found.
nlohmann::json BattleProgress::Capture() {
    auto* battle = Engine::SceneManager::FindObjectOfType<Core::Battle::FinalGame>();
    if (!battle)
        return nullptr;
    nlohmann::json out{{"fighting", battle->IsFighting()},
                       {"enemyHp", battle->EnemyHp()},
                       {"playerHp", battle->PlayerHp()},
                       {"tapMultiplier", battle->Multiplier()},
                       {"refillOffered", battle->ShowAdAsked()}};
    if (auto* enemy = Engine::SceneManager::FindObjectOfType<Core::Battle::Enemy>()) {
        out["enemyMaxHp"] = enemy->MaxHp();
        out["enemyDamage"] = enemy->Damage();
    }
    return out;
}

} // namespace App
