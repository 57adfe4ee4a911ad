// The shared vibration step.
#include "event_feedback/vibration_base.h"

#include "feedback/vibration_switch.h"
#include "platform/tween/tweens.h"

namespace Core::Feedback {

// Playback is gated by the settings switch, then runs either within the call or from a tween
// sequence.
const Reflect::Registrar VibrationBase::_registration = Reflect::Class<VibrationBase>("Core::Feedback::VibrationBase")
                                                            .Base<Engine::Behaviour>()
                                                            .Field("_hapticType", &VibrationBase::_hapticType)
                                                            .Field("_delay", &VibrationBase::_delay);

void VibrationBase::Vibrate() {
    if (!VibrationSwitch::IsVibrationAllowed())
        return;
    // A zero or negative delay plays before Vibrate returns. Otherwise the callback captures the
    // raw `this`, so it relies on the component still existing when the interval ends.
    if (_delay > 0.0f)
        Tween::Tweens::NewSequence().AppendInterval(_delay).AppendCallback([this] { Play(); }).SetTarget(this);
    else
        Play();
}

void VibrationBase::Play() const {
    Haptics::HapticPlayer::Play(_hapticType);
}

} // namespace Core::Feedback
