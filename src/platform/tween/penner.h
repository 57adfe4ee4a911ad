// Penner's easing equations on normalised time, and the eases the tweening library names.
#pragma once

namespace Tween {

enum class Ease : int {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The ease a tween gets when none is set.
inline constexpr Ease DefaultEase = Ease::OutQuad;
/// Makes the Back eases pass their end by 10%.
inline constexpr float DefaultOvershoot = 1.70158f;
inline constexpr float DefaultAmplitude = 1.0f;
/// In normalised time.
inline constexpr float DefaultPeriod = 0.3f;
/// In normalised time; the in-out ease spreads its oscillation over both halves.
inline constexpr float DefaultInOutPeriod = 0.45f;

// Every equation maps t = 0 to 0 and t = 1 to 1. t is not clamped: callers pass t in [0, 1], and the Circ
// eases give NaN outside it. In-out eases take their second half from t = 0.5 on.

float Linear(float t);

float InSine(float t);
float OutSine(float t);
float InOutSine(float t);

float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);

float InCubic(float t);
float OutCubic(float t);
float InOutCubic(float t);

float InQuart(float t);
float OutQuart(float t);
float InOutQuart(float t);

float InQuint(float t);
float OutQuint(float t);
float InOutQuint(float t);

float InExpo(float t);
float OutExpo(float t);
float InOutExpo(float t);

float InCirc(float t);
float OutCirc(float t);
float InOutCirc(float t);

float InBack(float t, float overshoot = DefaultOvershoot);
float OutBack(float t, float overshoot = DefaultOvershoot);
/// The overshoot is scaled by 1.525 so that each half passes its end by as much as InBack and OutBack do.
float InOutBack(float t, float overshoot = DefaultOvershoot);

/// amplitude below 1 counts as 1; period ≤ 0 picks the default.
float InElastic(float t, float amplitude = DefaultAmplitude, float period = DefaultPeriod);
/// amplitude below 1 counts as 1; period ≤ 0 picks the default.
float OutElastic(float t, float amplitude = DefaultAmplitude, float period = DefaultPeriod);
/// amplitude below 1 counts as 1; period ≤ 0 picks the default.
float InOutElastic(float t, float amplitude = DefaultAmplitude, float period = DefaultInOutPeriod);

float InBounce(float t);
float OutBounce(float t);
float InOutBounce(float t);

/// overshoot drives only the Back eases, amplitude and period only the Elastic ones; period ≤ 0 picks the
/// ease's own default (DefaultPeriod, or DefaultInOutPeriod for InOutElastic). Throws std::out_of_range for a
/// value that names no ease.
float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot, float amplitude = DefaultAmplitude,
               float period = 0.0f);

} // namespace Tween
