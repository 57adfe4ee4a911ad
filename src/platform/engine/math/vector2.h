// Two-component single-precision vectors.
#pragma once

#include <cmath>

#include "platform/engine/math/mathf.h"

namespace Engine {

// Does 2D arithmetic on small values that are passed and returned by copy; `Normalize` and the
// compound assignments are the ones that write back into the vector. Lengths all build on
// `SqrMagnitude`, and length limits compare squares first so that the root is taken only when it
// is needed. Equality has a tolerance, so a == b and b == c do not guarantee a == c, which rules
// it out for hashing or exact keys.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Down() { return {0, -1}; }
    static constexpr Vector2 Left() { return {-1, 0}; }
    static constexpr Vector2 Right() { return {1, 0}; }

    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for vectors shorter than 1e-5.
    Vector2 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? Vector2(x / m, y / m) : Zero();
    }

    void Normalize() { *this = Normalized(); }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    /// Unsigned angle in degrees.
    static float Angle(Vector2 from, Vector2 to) {
        // One root of the product replaces two separate lengths. The inputs need not be unit
        // length, and a zero vector ends in the 0 degree result below.
        float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denom < 1e-15f)
            return 0.0f;
        // Rounding can push the quotient for parallel vectors slightly past 1, where acos returns
        // NaN; the clamp keeps it in range.
        return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    /// Degrees, positive counter-clockwise.
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The sign is that of the 2D cross product: from (1, 0) to (0, -1) it is -1, giving -90.
        // Opposite vectors have a cross product of 0 and so read as +180.
        return from.x * to.y - from.y * to.x < 0.0f ? -Angle(from, to) : Angle(from, to);
    }
    /// Rotated a quarter turn counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    /// `normal` is expected to be unit length.
    static Vector2 Reflect(Vector2 direction, Vector2 normal) {
        return direction - normal * (2.0f * Dot(normal, direction));
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        // An infinite limit passes through here unchanged, which is how the default `maxSpeed` of
        // `SmoothDamp` means no limit. A zero vector also skips the division, since 0 > 0 is
        // false.
        float sq = v.SqrMagnitude();
        if (sq > maxLength * maxLength)
            return v / std::sqrt(sq) * maxLength;
        return v;
    }
    // fmin returns the other operand when one is NaN, so a NaN component is replaced rather than
    // passed on.
    static Vector2 Min(Vector2 a, Vector2 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y)}; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // A t outside [0, 1] extrapolates along the line: from 0 to 10, t = 1.5 gives 15.
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
        Vector2 d = target - current;
        float m = d.Magnitude();
        // Returning the target itself makes arrival exact. The test for zero matters when
        // `maxDelta` is negative, as d / m would then divide by zero.
        if (m <= maxDelta || m == 0.0f)
            return target;
        return current + d / m * maxDelta;
    }
    /// Vector form of `Mathf::SmoothDamp`; the step lasts `Time::DeltaTime()` unless given.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed = Mathf::Infinity);
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    /// Component-wise.
    constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    /// Component-wise.
    constexpr Vector2 operator/(Vector2 o) const { return {x / o.x, y / o.y}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    Vector2& operator/=(float s) { return *this = *this / s; }
    // Index 0 is x and any other value selects y; there is no range check.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }
    /// Equal within 1e-5 in length, as the usual engines compare vectors.
    bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
    bool operator!=(Vector2 o) const { return !(*this == o); }
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

} // namespace Engine
