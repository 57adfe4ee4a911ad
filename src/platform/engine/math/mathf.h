// Scalar helpers in single precision, with the usual component-engine definitions.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

// Gathers stateless scalar maths: clamping, interpolation, angle handling and integer conversion,
// with thin wrappers over the standard library. The larger helpers are built from the small ones:
// Repeat underlies PingPong and DeltaAngle, and DeltaAngle underlies the angle versions of the
// interpolation helpers. Damping keeps its velocity in a variable owned by the caller, who must
// pass the same one on each step.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float, not the rounding step near 1: adding it to 1.0f leaves 1.0f
    // unchanged.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // NaN fails both comparisons and is returned as it is, so Clamp01 and Lerp pass it on too.
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    /// Integer arithmetic that stops at the ends of the int range instead of wrapping; NaN converts to 0.
    static int AddSaturated(int a, int b) { return ToIntSaturated(static_cast<double>(a) + b); }
    static int MultiplySaturated(int a, int b) { return ToIntSaturated(static_cast<double>(a) * b); }
    // The range tests come before the cast because casting an out-of-range double to int is
    // undefined. A double holds any int sum exactly; a product too large to be exact is far
    // outside the int range and saturates anyway.
    static int ToIntSaturated(double v) {
        if (std::isnan(v))
            return 0;
        if (v <= static_cast<double>(std::numeric_limits<int>::min()))
            return std::numeric_limits<int>::min();
        if (v >= static_cast<double>(std::numeric_limits<int>::max()))
            return std::numeric_limits<int>::max();
        return static_cast<int>(v);
    }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// 0 when a == b.
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
    // Returning the target itself within maxDelta prevents overshoot and rounding leftovers. A
    // negative maxDelta moves away from the target.
    static float MoveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta)
            return target;
        return current + Sign(target - current) * maxDelta;
    }
    /// t wrapped into [0, length).
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    // Folds a period of twice the length: with length 3, t = 4 gives 3 - |4 - 3| = 2, and t = 7
    // first wraps to 1 and stays 1.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    /// The shortest difference between two angles in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes
        // -20 below.
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f)
            delta -= 360.0f;
        return delta;
    }
    // The result is not wrapped: halfway from 350 to 10 is 360.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    // Returns the target as given once it is closer than maxDelta; until then the result stays
    // continuous with `current`, so 350 towards 10 by 15 gives 365.
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta)
            return target;
        return MoveTowards(current, current + delta, maxDelta);
    }
    // Uses 3t² - 2t³, whose slope is zero at both ends: t = 0.25 becomes 0.15625. Equal ends give
    // that value without a division.
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // The tolerance is relative for large values, with a floor of about 9.5e-7 that takes over
    // near zero, where a relative one would shrink to nothing.
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) <
               std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8.0f);
    }
    /// 1 for zero and positive values.
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    static float Abs(float v) { return std::fabs(v); }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static float Sqrt(float v) { return std::sqrt(v); }
    static float Sin(float v) { return std::sin(v); }
    static float Cos(float v) { return std::cos(v); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Tan(float v) { return std::tan(v); }
    static float Asin(float v) { return std::asin(v); }
    static float Acos(float v) { return std::acos(v); }
    static float Atan(float v) { return std::atan(v); }
    static float Pow(float v, float p) { return std::pow(v, p); }
    static float Exp(float v) { return std::exp(v); }
    static float Log(float v) { return std::log(v); }
    static float Log10(float v) { return std::log10(v); }
    static float Floor(float v) { return std::floor(v); }
    static float Ceil(float v) { return std::ceil(v); }
    /// Halves round to even.
    static float Round(float v) { return std::nearbyint(v); }
    static int Abs(int v) { return v < 0 ? -v : v; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    // v & (v - 1) clears the lowest set bit: 8 & 7 is 0, but 6 & 5 is 4. Testing v > 0 first
    // excludes zero and keeps v - 1 from overflowing.
    static bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
    static float SmootherStep01(float t) {
        t = Clamp01(t);
        return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
    }

    /// Critically damped approach to `target`; `currentVelocity` is carried between calls (units per second).
    /// `smoothTime` is roughly the seconds to reach the target; the step lasts `Time::DeltaTime()` unless given.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime);
    // `maxSpeed` works by limiting the distance the spring sees to maxSpeed * smoothTime.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed);
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    /// Angles in degrees; approaches along the shorter way round.
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime);
    // The target is first moved to within half a turn of `current`, so results can leave the 0 to
    // 360 range.
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                                 float deltaTime);

    /// Deterministic gradient noise in [0, 1], 0.5 on integer lattice points; repeats every 256 units.
    static float PerlinNoise(float x, float y);
};

} // namespace Engine
