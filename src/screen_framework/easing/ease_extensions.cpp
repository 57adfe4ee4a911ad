// Evaluation of an Ease at a point of a transition.
#include "screen_framework/easing/ease_extensions.h"

#include <algorithm>

#include "platform/tween/penner.h"
#include "screen_framework/easing/argument_out_of_range_exception.h"

namespace Corvane::Easing {

namespace {

// Amplitude 1 with these periods makes the elastic waves sin((10t − 10.75)·2π/3) and sin((20t − 11.125)·2π/4.5).
constexpr float ElasticAmplitude = 1.0f;
// The angle 10t·2π/3 equals 2πt/0.3, so one oscillation spans 0.3 of the transition.
constexpr float ElasticPeriod = 0.3f;
// The angle 20t·2π/4.5 equals 2t·2π/0.45: the period counts in doubled time, so one oscillation
// spans 0.225 of the transition.
constexpr float InOutElasticPeriod = 0.45f;

} // namespace

// Picks the Penner curve for the ease and returns its value, which ScreenTweener uses as the
// interpolation factor between start and target. A result above 1 carries float and vector
// tweeners past the target, while the quaternion tweener's Slerp holds it at the end.
float EaseExtensions::GetValue(Ease ease, float t, float overshoot) {
    // Only the input is limited, so 1.2 is evaluated as 1; the curve's result is returned as it is
    // and may leave [0, 1].
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return Tween::Linear(t);
    case Ease::InSine:
        return Tween::InSine(t);
    case Ease::OutSine:
        return Tween::OutSine(t);
    case Ease::InOutSine:
        return Tween::InOutSine(t);
    case Ease::InQuad:
        return Tween::InQuad(t);
    case Ease::OutQuad:
        return Tween::OutQuad(t);
    case Ease::InOutQuad:
        return Tween::InOutQuad(t);
    case Ease::InCubic:
        return Tween::InCubic(t);
    case Ease::OutCubic:
        return Tween::OutCubic(t);
    case Ease::InOutCubic:
        return Tween::InOutCubic(t);
    case Ease::InQuart:
        return Tween::InQuart(t);
    case Ease::OutQuart:
        return Tween::OutQuart(t);
    case Ease::InOutQuart:
        return Tween::InOutQuart(t);
    case Ease::InQuint:
        return Tween::InQuint(t);
    case Ease::OutQuint:
        return Tween::OutQuint(t);
    case Ease::InOutQuint:
        return Tween::InOutQuint(t);
    case Ease::InExpo:
        return Tween::InExpo(t);
    case Ease::OutExpo:
        return Tween::OutExpo(t);
    case Ease::InOutExpo:
        return Tween::InOutExpo(t);
    case Ease::InCirc:
        return Tween::InCirc(t);
    case Ease::OutCirc:
        return Tween::OutCirc(t);
    case Ease::InOutCirc:
        return Tween::InOutCirc(t);
    case Ease::InBack:
        return Tween::InBack(t, overshoot);
    case Ease::OutBack:
        return Tween::OutBack(t, overshoot);
    case Ease::InOutBack:
        return Tween::InOutBack(t, overshoot);
    case Ease::InElastic:
        return Tween::InElastic(t, ElasticAmplitude, ElasticPeriod);
    case Ease::OutElastic:
        return Tween::OutElastic(t, ElasticAmplitude, ElasticPeriod);
    case Ease::InOutElastic:
        return Tween::InOutElastic(t, ElasticAmplitude, InOutElasticPeriod);
    case Ease::InBounce:
        return Tween::InBounce(t);
    case Ease::OutBounce:
        return Tween::OutBounce(t);
    case Ease::InOutBounce:
        return Tween::InOutBounce(t);
    }
    // Each case returns, so this is reached only by a value without a case, such as 31 cast to
    // Ease. The switch has no default label, which lets compilers warn when a new enumerator lacks
    // a case; until it gets one, it throws here.
    throw ArgumentOutOfRangeException("ease", static_cast<int>(ease), "Unknown ease function.");
}

} // namespace Corvane::Easing
