// Evaluation of an Ease at a point of a transition.
#pragma once

#include "screen_framework/easing/ease.h"

namespace Corvane::Easing {

class EaseExtensions {
public:
    /// t is clamped to [0, 1] first; overshoot drives only the three Back eases. Throws
    /// ArgumentOutOfRangeException (parameter "ease", message "Unknown ease function.") for a value outside 0..30.
    static float GetValue(Ease ease, float t, float overshoot);
};

} // namespace Corvane::Easing
