// Transition timings and their registration as an authored record.
#include "screen_framework/animations/tweeners/tween_data.h"

namespace Corvane::UI::Animations::Tweeners {

// Registers the four timing fields with reflection under their member names and copies them from
// one record to another.
const Reflect::Registrar TweenData::_registration =
    Reflect::Class<TweenData>("Corvane::UI::Animations::Tweeners::TweenData")
        .Field("Delay", &TweenData::Delay)
        .Field("Duration", &TweenData::Duration)
        .Field("Ease", &TweenData::Ease)
        .Field("Overshoot", &TweenData::Overshoot);

// Touches timing only, so a TweenStateData passed as the destination keeps its State.
void TweenData::CopyTo(TweenData& tweenData) const {
    tweenData.Delay = Delay;
    tweenData.Duration = Duration;
    tweenData.Ease = Ease;
    tweenData.Overshoot = Overshoot;
}

} // namespace Corvane::UI::Animations::Tweeners
