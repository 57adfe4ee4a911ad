// RGBA colours in floats, nominally in [0, 1] (values outside are kept, e.g. for HDR tints).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/math/mathf.h"
#include "platform/engine/math/vector4.h"

namespace Engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    /// The engines' customary warm yellow, not pure (1, 1, 0).
    static constexpr Color Yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Cyan() { return {0, 1, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }

    /// t clamped to [0, 1].
    static Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }
    static Color LerpUnclamped(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    /// "#RRGGBB" or "#RRGGBBAA", hex digits in either case; alpha 1 when omitted. Nothing for any other text.
    static std::optional<Color> FromHex(std::string_view text);
    /// "#RRGGBBAA", upper case, each channel clamped to [0, 1] and rounded to a byte.
    std::string ToHex() const;

    /// Perceived brightness (Rec. 601 weights), alpha ignored.
    float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    /// Component-wise (tinting).
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    Color& operator+=(Color o) { return *this = *this + o; }
    Color& operator-=(Color o) { return *this = *this - o; }
    Color& operator*=(Color o) { return *this = *this * o; }
    Color& operator*=(float s) { return *this = *this * s; }
    /// Equal within 1e-5 over the four channels, as vectors compare.
    bool operator==(Color o) const { return static_cast<Vector4>(*this) == static_cast<Vector4>(o); }
    bool operator!=(Color o) const { return !(*this == o); }
};

constexpr Color operator*(float s, Color c) {
    return c * s;
}

} // namespace Engine
