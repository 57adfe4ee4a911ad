// A transition's timing together with the value it moves to.
#pragma once

#include <tuple>

#include "screen_framework/animations/tweeners/tween_data.h"

namespace Corvane::UI::Animations::Tweeners {

template <class T>
class TweenStateData final : public TweenData {
public:
    /// Default timing.
    explicit TweenStateData(T state) : State(state) {}
    TweenStateData(const TweenData& tweenData, T state) : State(state) { tweenData.CopyTo(*this); }

    /// The target value.
    T State;

    /// Delay, duration, ease, overshoot, state.
    std::tuple<float, float, Easing::Ease, float, T> Deconstruct() const {
        return {Delay, Duration, Ease, Overshoot, State};
    }
};

} // namespace Corvane::UI::Animations::Tweeners
