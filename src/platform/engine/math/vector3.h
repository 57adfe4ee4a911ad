// Three-component single-precision vectors (left-handed, y up, z forward).
#pragma once

#include <cmath>

#include "platform/engine/math/mathf.h"
#include "platform/engine/math/vector2.h"

namespace Engine {

// Does the arithmetic for 3D positions, directions and scales, passing values by copy. Lengths
// build on `SqrMagnitude`, and a vector too short to have a direction normalises to exact zero,
// which callers can test for instead of handling NaN. A `Vector2` converts in implicitly with z =
// 0, but the way back must be written out because it drops z. `SmoothDamp` keeps its state in a
// velocity owned by the caller, so the same variable has to be passed on each step of one motion.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for vectors shorter than 1e-5.
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? Vector3(x / m, y / m, z / m) : Zero();
    }
    void Normalize() { *this = Normalized(); }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, as swapping the operands flips the sign. Right x Up gives (0, 0, 1), which is
    // Forward.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Works per component, so the result can be a corner of the box around both points rather than
    // either input. A NaN component gives way to the other operand's.
    static Vector3 Min(Vector3 a, Vector3 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)}; }
    static Vector3 Max(Vector3 a, Vector3 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)}; }
    /// Never overshoots the target.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.Magnitude();
        // The first test also covers equal points for any non-negative step; the second prevents 0
        // / 0 when the step is negative, which otherwise moves away from the target.
        if (m <= maxDelta || m == 0.0f)
            return target;
        return current + d / m * maxDelta;
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float sq = v.SqrMagnitude();
        // Comparing squares saves the root for vectors already within the limit and lets an
        // infinite limit through untouched.
        if (sq > maxLength * maxLength)
            return v / std::sqrt(sq) * maxLength;
        return v;
    }
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        // Dividing by the squared length means `onNormal` need not be unit length: (3, 4, 0) onto
        // (0, 2, 0) gives 8 / 4 = 2, hence (0, 4, 0).
        float sq = Dot(onNormal, onNormal);
        // A near-zero `onNormal` has no direction to project on, and dividing by its square would
        // blow up.
        if (sq < Mathf::Epsilon)
            return Zero();
        return onNormal * (Dot(v, onNormal) / sq);
    }
    /// `normal` is expected to be unit length.
    static Vector3 Reflect(Vector3 direction, Vector3 normal) {
        // Flips the part along the normal and keeps the rest: (1, -1, 0) against (0, 1, 0) has a
        // dot product of -1 and becomes (1, 1, 0).
        return direction - normal * (2.0f * Dot(normal, direction));
    }
    /// Turns the direction at constant angular speed and lerps the length; t clamped to [0, 1].
    static Vector3 Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // With t outside [0, 1] the turn continues past either end and the length keeps changing
    // linearly. If either vector is shorter than 1e-5 it falls back to `LerpUnclamped`.
    static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
    /// Turns `current` towards `target` by at most `maxRadiansDelta` and changes its length by at most
    /// `maxMagnitudeDelta`; never overshoots.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta);
    /// Vector form of `Mathf::SmoothDamp`; the step lasts `Time::DeltaTime()` unless given.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed = Mathf::Infinity);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    // What `Project` removes is the part along the normal, so the normal may have any length; a
    // near-zero one leaves `v` unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    /// Unsigned angle in degrees.
    static float Angle(Vector3 from, Vector3 to) {
        float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denom < 1e-15f)
            return 0.0f;
        // Clamped because rounding can take the cosine just outside [-1, 1], where acos yields
        // NaN.
        return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        float angle = Angle(from, to);
        // `axis` only picks the sign and does not affect the size of the angle. Forward to Right
        // about Up has the cross product (0, 1, 0) and gives +90; swapped, it gives -90. A zero
        // dot product, as for opposite vectors, counts as positive.
        return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
    }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    // Indices 0 and 1 are x and y; anything else selects z without a range check.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    /// Equal within 1e-5 in length, as the usual engines compare vectors.
    bool operator==(Vector3 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
    // A NaN component fails the tolerance test, so such a vector is unequal even to itself.
    bool operator!=(Vector3 o) const { return !(*this == o); }
};

// Lets the scalar stand on the left, which a member operator cannot offer.
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

} // namespace Engine
