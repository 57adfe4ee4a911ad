// The haptics of the creature's picks: a right element and a wrong one.
#pragma once

#include "event_feedback/vibration_base.h"
#include "player/evolution/player_evolution.h"

namespace Core::Feedback {

class CorrectPickVibration final : public EventVibration<Player::Evolution::PlayerEvolution,
                                                         &Player::Evolution::PlayerEvolution::PickedDefaultElement> {
private:
    static const Reflect::Registrar _registration;
};

class WrongPickVibration final : public EventVibration<Player::Evolution::PlayerEvolution,
                                                       &Player::Evolution::PlayerEvolution::PickedWrongElement> {
private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Feedback
