// Screen tweeners of a float, interpolated without clamping.
#pragma once

#include "screen_framework/animations/tweeners/screen_tweener.h"

namespace Corvane::UI::Animations::Tweeners::Types {

class FloatScreenTweener : public ScreenTweener<float> {
protected:
    using ScreenTweener<float>::ScreenTweener;

    float InterpolateValuesUnclamped(float value1, float value2, float t) const override {
        return value1 + (value2 - value1) * t;
    }
};

} // namespace Corvane::UI::Animations::Tweeners::Types
