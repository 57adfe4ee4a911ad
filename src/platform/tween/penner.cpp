// Penner's easing equations on normalised time, and the eases the tweening library names.
#include "platform/tween/penner.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Tween {

namespace {

// Turns normalised time into eased progress, either by calling a curve directly or by letting
// Evaluate pick one from an Ease value. Most families have an In form, an Out form that is the
// same curve turned end for end, 1 - In(1 - t), and an in-out form that squeezes both into half
// the time and half the height. The functions keep no state, so they can be called in any order.
constexpr float Pi = std::numbers::pi_v<float>;

// OutBounce is four parabolas. Divided in float, its thresholds k / BounceD1 are 0.36363637, 0.72727275 and
// 0.90909094, and its shifts 0.54545456, 0.8181818 and 0.95454544.
constexpr float BounceN1 = 7.5625f;
constexpr float BounceD1 = 2.75f;

float Square(float x) {
    return x * x;
}
float Cube(float x) {
    return x * x * x;
}
float Fourth(float x) {
    return Square(Square(x));
}
float Fifth(float x) {
    return Fourth(x) * x;
}

// Shift of the elastic sine so that it passes through the end value; Penner's s.
float ElasticShift(float& amplitude, float& period, float defaultPeriod) {
    // Written as a negated test so that NaN also picks the default. Both parameters are
    // references: the caller's sine must use the corrected values too.
    if (!(period > 0.0f)) {
        period = defaultPeriod;
    }
    // The arcsine below has no real result for an amplitude under 1. At exactly 1 it would be a
    // quarter turn, which is this same period / 4: 0.075 for a period of 0.3.
    if (!(amplitude > 1.0f)) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    // Chosen so that amplitude times the sine of the shift is 1, which cancels the offset at the
    // end of the curve. Amplitude 2 gives asin(0.5), a twelfth of a turn, so a period of 0.3
    // shifts by 0.025.
    return period / (2.0f * Pi) * std::asin(1.0f / amplitude);
}

} // namespace

float Linear(float t) {
    return t;
}

float InSine(float t) {
    return 1.0f - std::cos(t * Pi / 2.0f);
}
float OutSine(float t) {
    return std::sin(t * Pi / 2.0f);
}
float InOutSine(float t) {
    return -(std::cos(Pi * t) - 1.0f) / 2.0f;
}

float InQuad(float t) {
    return Square(t);
}
float OutQuad(float t) {
    return 1.0f - Square(1.0f - t);
}
// The factor 2 is 2 squared, from doubling t, divided by 2 for the half height; the higher powers
// get 4, 8 and 16 the same way. Both halves meet at 0.5, and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOutQuad(float t) {
    return t < 0.5f ? 2.0f * Square(t) : 1.0f - Square(2.0f - 2.0f * t) / 2.0f;
}

float InCubic(float t) {
    return Cube(t);
}
float OutCubic(float t) {
    return 1.0f - Cube(1.0f - t);
}
float InOutCubic(float t) {
    return t < 0.5f ? 4.0f * Cube(t) : 1.0f - Cube(2.0f - 2.0f * t) / 2.0f;
}

float InQuart(float t) {
    return Fourth(t);
}
float OutQuart(float t) {
    return 1.0f - Fourth(1.0f - t);
}
float InOutQuart(float t) {
    return t < 0.5f ? 8.0f * Fourth(t) : 1.0f - Fourth(2.0f - 2.0f * t) / 2.0f;
}

float InQuint(float t) {
    return Fifth(t);
}
float OutQuint(float t) {
    return 1.0f - Fifth(1.0f - t);
}
float InOutQuint(float t) {
    return t < 0.5f ? 16.0f * Fifth(t) : 1.0f - Fifth(2.0f - 2.0f * t) / 2.0f;
}

// The exponential forms miss their ends by 2^-10, so the ends are exact cases.
float InExpo(float t) {
    // Only t = 0 needs a case: at t = 1 the exponent is 0 and the result is exactly 1.
    return t == 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
}
float OutExpo(float t) {
    return t == 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
}
float InOutExpo(float t) {
    if (t == 0.0f) {
        return 0.0f;
    }
    if (t == 1.0f) {
        return 1.0f;
    }
    // Both halves approach 0.5 in the middle, where the exponent reaches 0.
    return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(10.0f - 20.0f * t)) / 2.0f;
}

// A quarter circle: t = 0.6 gives 1 - sqrt(0.64) = 0.2. Past 1 the root's argument turns negative.
float InCirc(float t) {
    return 1.0f - std::sqrt(1.0f - Square(t));
}
float OutCirc(float t) {
    return std::sqrt(1.0f - Square(t - 1.0f));
}
float InOutCirc(float t) {
    return t < 0.5f ? (1.0f - std::sqrt(1.0f - Square(2.0f * t))) / 2.0f
                    : (std::sqrt(1.0f - Square(2.0f - 2.0f * t)) + 1.0f) / 2.0f;
}

// Goes below 0 until t = overshoot / (overshoot + 1), about 0.63 by default; t = 0.5 gives about
// -0.088. Callers must accept results outside [0, 1]. An overshoot of 0 leaves a plain cubic.
float InBack(float t, float overshoot) {
    return (overshoot + 1.0f) * Cube(t) - overshoot * Square(t);
}
float OutBack(float t, float overshoot) {
    return 1.0f + (overshoot + 1.0f) * Cube(t - 1.0f) + overshoot * Square(t - 1.0f);
}
float InOutBack(float t, float overshoot) {
    const float c2 = overshoot * 1.525f;
    if (t < 0.5f) {
        // InBack at 2t with the scaled overshoot, then halved: by default t = 0.25 gives about
        // -0.1.
        return Square(2.0f * t) * ((c2 + 1.0f) * 2.0f * t - c2) / 2.0f;
    }
    return (Square(2.0f * t - 2.0f) * ((c2 + 1.0f) * (2.0f * t - 2.0f) + c2) + 2.0f) / 2.0f;
}

float InElastic(float t, float amplitude, float period) {
    if (t == 0.0f) {
        return 0.0f;
    }
    if (t == 1.0f) {
        return 1.0f;
    }
    // Must run before the return below, as it may replace amplitude and period.
    const float shift = ElasticShift(amplitude, period, DefaultPeriod);
    return -amplitude * std::exp2(10.0f * t - 10.0f) * std::sin((t - 1.0f - shift) * 2.0f * Pi / period);
}

float OutElastic(float t, float amplitude, float period) {
    if (t == 0.0f) {
        return 0.0f;
    }
    if (t == 1.0f) {
        return 1.0f;
    }
    const float shift = ElasticShift(amplitude, period, DefaultPeriod);
    return amplitude * std::exp2(-10.0f * t) * std::sin((t - shift) * 2.0f * Pi / period) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period) {
    if (t == 0.0f) {
        return 0.0f;
    }
    if (t == 1.0f) {
        return 1.0f;
    }
    const float shift = ElasticShift(amplitude, period, DefaultInOutPeriod);
    // Shared by both halves. At t = 0.5 it is -1 / amplitude, so either branch gives 0.5 there and
    // the curve has no jump.
    const float wave = std::sin((2.0f * t - 1.0f - shift) * 2.0f * Pi / period);
    if (t < 0.5f) {
        return -amplitude * std::exp2(20.0f * t - 10.0f) * wave / 2.0f;
    }
    return amplitude * std::exp2(10.0f - 20.0f * t) * wave / 2.0f + 1.0f;
}

float OutBounce(float t) {
    // BounceN1 is BounceD1 squared, so the first parabola reaches exactly 1 at this threshold.
    if (t < 1.0f / BounceD1) {
        return BounceN1 * Square(t);
    }
    if (t < 2.0f / BounceD1) {
        // Each later parabola dips a quarter as deep as the one before: lows of 0.75, 0.9375 and
        // 0.984375. For example, t = 0.5 lands here and gives 0.765625.
        return BounceN1 * Square(t - 1.5f / BounceD1) + 0.75f;
    }
    if (t < 2.5f / BounceD1) {
        return BounceN1 * Square(t - 2.25f / BounceD1) + 0.9375f;
    }
    return BounceN1 * Square(t - 2.625f / BounceD1) + 0.984375f;
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}
// The second half maps t = 0.75 to OutBounce(0.5), giving (1 + 0.765625) / 2 = 0.8828125.
float InOutBounce(float t) {
    return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
}

float Evaluate(Ease ease, float t, float overshoot, float amplitude, float period) {
    switch (ease) {
    case Ease::Linear:
        return Linear(t);
    case Ease::InSine:
        return InSine(t);
    case Ease::OutSine:
        return OutSine(t);
    case Ease::InOutSine:
        return InOutSine(t);
    case Ease::InQuad:
        return InQuad(t);
    case Ease::OutQuad:
        return OutQuad(t);
    case Ease::InOutQuad:
        return InOutQuad(t);
    case Ease::InCubic:
        return InCubic(t);
    case Ease::OutCubic:
        return OutCubic(t);
    case Ease::InOutCubic:
        return InOutCubic(t);
    case Ease::InQuart:
        return InQuart(t);
    case Ease::OutQuart:
        return OutQuart(t);
    case Ease::InOutQuart:
        return InOutQuart(t);
    case Ease::InQuint:
        return InQuint(t);
    case Ease::OutQuint:
        return OutQuint(t);
    case Ease::InOutQuint:
        return InOutQuint(t);
    case Ease::InExpo:
        return InExpo(t);
    case Ease::OutExpo:
        return OutExpo(t);
    case Ease::InOutExpo:
        return InOutExpo(t);
    case Ease::InCirc:
        return InCirc(t);
    case Ease::OutCirc:
        return OutCirc(t);
    case Ease::InOutCirc:
        return InOutCirc(t);
    case Ease::InBack:
        return InBack(t, overshoot);
    case Ease::OutBack:
        return OutBack(t, overshoot);
    case Ease::InOutBack:
        return InOutBack(t, overshoot);
    case Ease::InElastic:
        return InElastic(t, amplitude, period);
    case Ease::OutElastic:
        return OutElastic(t, amplitude, period);
    case Ease::InOutElastic:
        return InOutElastic(t, amplitude, period);
    case Ease::InBounce:
        return InBounce(t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return InOutBounce(t);
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    throw std::out_of_range("Unknown ease.");
}

} // namespace Tween
