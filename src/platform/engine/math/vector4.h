// Four-component single-precision vectors (homogeneous points, matrix rows and columns).
#pragma once

#include <cmath>

#include "platform/engine/math/mathf.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"

namespace Engine {

// Four floats with arithmetic that works component by component, plus the length, projection and
// interpolation helpers built on it. Shorter vectors widen implicitly with zeros, while narrowing
// has to be spelled out because it loses components. Functions that divide by a length test it
// first and return zero or the target instead of dividing by nothing. Equality is a tolerance on
// the length of the difference, so it is not transitive and does not suit hashing or strict
// ordering.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
    /// w = 0.
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    /// z = w = 0.
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    // Drops w without dividing by it: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3).
    constexpr explicit operator Vector3() const { return {x, y, z}; }
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 One() { return {1, 1, 1, 1}; }

    float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    /// Zero for vectors shorter than 1e-5.
    Vector4 Normalized() const {
        float m = Magnitude();
        // For (3, 0, 4, 0) the length is 5 and the result (0.6, 0, 0.8, 0).
        return m > 1e-5f ? *this / m : Zero();
    }
    void Normalize() { *this = Normalized(); }

    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    static Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static Vector4 Min(Vector4 a, Vector4 b) {
        // `fmin` returns the other operand when one is NaN, so a NaN in one vector does not spread
        // to the result; `Max` behaves alike.
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z), std::fmin(a.w, b.w)};
    }
    static Vector4 Max(Vector4 a, Vector4 b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z), std::fmax(a.w, b.w)};
    }
    /// Never overshoots the target.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDelta) {
        Vector4 d = target - current;
        float m = d.Magnitude();
        // The zero test matters when `maxDelta` is negative and the vectors coincide: the first
        // test fails then, and the division below would be 0 / 0. With 10 to go and a delta of 3
        // the step is 3; with 2 to go the target itself is returned, free of rounding.
        if (m <= maxDelta || m == 0.0f)
            return target;
        return current + d / m * maxDelta;
    }
    static Vector4 Project(Vector4 v, Vector4 onNormal) {
        float sq = Dot(onNormal, onNormal);
        if (sq < Mathf::Epsilon)
            return Zero();
        // Dividing by the squared length makes the length of `onNormal` irrelevant: (3, 4, 0, 0)
        // onto (2, 0, 0, 0) gives 6 / 4 = 1.5, hence (3, 0, 0, 0).
        return onNormal * (Dot(v, onNormal) / sq);
    }

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    Vector4& operator+=(Vector4 o) { return *this = *this + o; }
    Vector4& operator-=(Vector4 o) { return *this = *this - o; }
    Vector4& operator*=(float s) { return *this = *this * s; }
    Vector4& operator/=(float s) { return *this = *this / s; }
    // Every index other than 0, 1 and 2 lands on w; there is no range check.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    /// Equal within 1e-5 in length, as the usual engines compare vectors.
    bool operator==(Vector4 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
    bool operator!=(Vector4 o) const { return !(*this == o); }
};

constexpr Vector4 operator*(float s, Vector4 v) {
    return v * s;
}

} // namespace Engine
