// The registrations of the event haptics, and the coin rate limit.
#include "event_feedback/battle_vibrations.h"
#include "event_feedback/coins_vibrations.h"
#include "event_feedback/game_state_vibrations.h"
#include "event_feedback/pick_vibrations.h"
#include "platform/engine/core/time.h"

namespace Core::Feedback {

// Registers the haptic components and limits how often arriving coins vibrate. Each class names
// VibrationBase as its reflected base, passing over the EventVibration or StateVibration template
// between them. Construct comes from that template, so each concrete class registers its own
// instantiation.
const Reflect::Registrar CorrectPickVibration::_registration =
    Reflect::Class<CorrectPickVibration>("Core::Feedback::CorrectPickVibration")
        .Base<VibrationBase>()
        .Method("Construct", &CorrectPickVibration::Construct);
const Reflect::Registrar WrongPickVibration::_registration =
    Reflect::Class<WrongPickVibration>("Core::Feedback::WrongPickVibration")
        .Base<VibrationBase>()
        .Method("Construct", &WrongPickVibration::Construct);
const Reflect::Registrar EnemyHitVibration::_registration =
    Reflect::Class<EnemyHitVibration>("Core::Feedback::EnemyHitVibration")
        .Base<VibrationBase>()
        .Method("Construct", &EnemyHitVibration::Construct);
const Reflect::Registrar PlayerGetHitVibration::_registration =
    Reflect::Class<PlayerGetHitVibration>("Core::Feedback::PlayerGetHitVibration")
        .Base<VibrationBase>()
        .Method("Construct", &PlayerGetHitVibration::Construct);
const Reflect::Registrar CoinsCreationVibration::_registration =
    Reflect::Class<CoinsCreationVibration>("Core::Feedback::CoinsCreationVibration")
        .Base<VibrationBase>()
        .Method("Construct", &CoinsCreationVibration::Construct);
// The minimum gap is registered as a field, while `_lastVibrationTime` is left out as running
// state.
const Reflect::Registrar CoinsReceivingVibration::_registration =
    Reflect::Class<CoinsReceivingVibration>("Core::Feedback::CoinsReceivingVibration")
        .Base<VibrationBase>()
        .Field("_minTimeBetweenVibrations", &CoinsReceivingVibration::_minTimeBetweenVibrations)
        .Method("Construct", &CoinsReceivingVibration::Construct);
// For this class and LoseVibration, Construct has to run before Awake, which returns without
// subscribing when the game state behaviour is null and does not try again.
const Reflect::Registrar WinVibration::_registration = Reflect::Class<WinVibration>("Core::Feedback::WinVibration")
                                                           .Base<VibrationBase>()
                                                           .Method("Construct", &WinVibration::Construct);
const Reflect::Registrar LoseVibration::_registration = Reflect::Class<LoseVibration>("Core::Feedback::LoseVibration")
                                                            .Base<VibrationBase>()
                                                            .Method("Construct", &LoseVibration::Construct);

void CoinsReceivingVibration::OnEvent() {
    const float t = Engine::Time::GetTime();
    // With a gap of 0.1 and a last vibration at 2.0, a coin at 2.05 is dropped and one at 2.15
    // vibrates. The initial negative infinity stays so after the addition, which lets the first
    // coin through.
    if (t < _lastVibrationTime + _minTimeBetweenVibrations)
        return;
    Vibrate();
    // Stored only after a vibration, so dropped coins do not extend the wait. After one at 0,
    // coins at 0.04 and 0.08 are dropped and the one at 0.12 vibrates; storing the time of dropped
    // coins would silence a steady stream.
    _lastVibrationTime = t;
}

} // namespace Core::Feedback
