// Three-component integer vectors (grid cells).
#pragma once

#include <cmath>

#include "platform/engine/math/mathf.h"
#include "platform/engine/math/vector3.h"

namespace Engine {

// Holds a position or offset on an integer grid, with arithmetic that works component by component
// and constant expressions for most of it. Values pass to float vectors implicitly, but come back
// only through the named floor, ceil and round functions, so each caller picks its rounding.
// Lengths are summed in int and turn to float just for the square root. Equality is exact, unlike
// the tolerant comparison of the float `Vector4`.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so a cell can be passed wherever a float vector is expected. Floats hold whole
    // numbers exactly up to 16777216; 16777217 already becomes 16777216.
    constexpr operator Vector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }

    static constexpr Vector3Int Zero() { return {0, 0, 0}; }
    static constexpr Vector3Int One() { return {1, 1, 1}; }
    static constexpr Vector3Int Up() { return {0, 1, 0}; }
    static constexpr Vector3Int Down() { return {0, -1, 0}; }
    static constexpr Vector3Int Left() { return {-1, 0, 0}; }
    static constexpr Vector3Int Right() { return {1, 0, 0}; }
    static constexpr Vector3Int Forward() { return {0, 0, 1}; }
    static constexpr Vector3Int Back() { return {0, 0, -1}; }

    // The sum stays in int and must fit there: with 32-bit ints a single component can reach
    // 46340, while 46341 squared is past the limit.
    constexpr int SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(static_cast<float>(SqrMagnitude())); }
    // The difference is taken in ints first: (1, 2, 3) to (4, 6, 3) gives (-3, -4, 0), squared
    // length 25, distance 5.
    static float Distance(Vector3Int a, Vector3Int b) { return (a - b).Magnitude(); }
    static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3Int FloorToInt(Vector3 v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(Vector3 v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    static Vector3Int RoundToInt(Vector3 v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }

    constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3Int operator-() const { return {-x, -y, -z}; }
    constexpr Vector3Int operator*(int s) const { return {x * s, y * s, z * s}; }
    /// Rounds towards zero, as integer division does.
    constexpr Vector3Int operator/(int s) const { return {x / s, y / s, z / s}; }
    Vector3Int& operator+=(Vector3Int o) { return *this = *this + o; }
    Vector3Int& operator-=(Vector3Int o) { return *this = *this - o; }
    Vector3Int& operator*=(int s) { return *this = *this * s; }
    constexpr bool operator==(const Vector3Int&) const = default;
};

constexpr Vector3Int operator*(int s, Vector3Int v) {
    return v * s;
}

} // namespace Engine
