// The timing of one screen transition: delay, duration, ease and overshoot.
#pragma once

#include <tuple>

#include "platform/reflect/registration.h"
#include "screen_framework/easing/ease.h"

namespace Corvane::UI::Animations::Tweeners {

class TweenData {
public:
    /// Seconds before the value starts to move.
    float Delay = 0.0f;
    /// Seconds from start to target.
    float Duration = 1.0f;
    Easing::Ease Ease = Easing::Ease::Linear;
    /// Drives the Back eases.
    float Overshoot = 1.7f;

    void CopyTo(TweenData& tweenData) const;
    /// Delay, duration, ease, overshoot: `auto [delay, duration, ease, overshoot] = data.Deconstruct();`.
    std::tuple<float, float, Easing::Ease, float> Deconstruct() const { return {Delay, Duration, Ease, Overshoot}; }

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::UI::Animations::Tweeners
