// Two-component integer vectors (grid cells, pixel sizes).
#pragma once

#include <cmath>

#include "platform/engine/math/mathf.h"
#include "platform/engine/math/vector2.h"

namespace Engine {

// Holds exact integer pairs and hands them to float code through an implicit conversion to
// `Vector2`. The way back goes through a named rounding function, so the caller has to choose how
// fractions are treated. Arithmetic stays in int and follows its overflow limits.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    // Floats hold every integer exactly only up to 16777216 in magnitude; larger components may be
    // rounded.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }

    // The sum must fit an int: with both components within 32767 of zero it does, while (32768,
    // 32768) already needs 2147483648. `Magnitude` and `Distance` inherit this limit because they
    // convert to float only afterwards.
    constexpr int SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(static_cast<float>(SqrMagnitude())); }
    static float Distance(Vector2Int a, Vector2Int b) { return (a - b).Magnitude(); }
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator-() const { return {-x, -y}; }
    // The factor is an int, so a float argument loses its fraction before multiplying; convert to
    // `Vector2` first to scale by 0.5.
    constexpr Vector2Int operator*(int s) const { return {x * s, y * s}; }
    /// Rounds towards zero, as integer division does.
    constexpr Vector2Int operator/(int s) const { return {x / s, y / s}; }
    Vector2Int& operator+=(Vector2Int o) { return *this = *this + o; }
    Vector2Int& operator-=(Vector2Int o) { return *this = *this - o; }
    Vector2Int& operator*=(int s) { return *this = *this * s; }
    // Compares the integers exactly, without the tolerance that `Vector2` uses.
    constexpr bool operator==(const Vector2Int&) const = default;
};

constexpr Vector2Int operator*(int s, Vector2Int v) {
    return v * s;
}

} // namespace Engine
