// The haptics of the boss battle: the boss hit, the creature hit.
#pragma once

#include "battle/final_game.h"
#include "event_feedback/vibration_base.h"

namespace Core::Feedback {

class EnemyHitVibration final : public EventVibration<Battle::FinalGame, &Battle::FinalGame::EnemyDamaged> {
private:
    static const Reflect::Registrar _registration;
};

class PlayerGetHitVibration final : public EventVibration<Battle::FinalGame, &Battle::FinalGame::OnPlayedDamaged> {
private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Feedback
