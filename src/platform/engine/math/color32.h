// RGBA colours in bytes (pixels, vertex colours) and their conversion to float colours.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/engine/math/color.h"
#include "platform/engine/math/mathf.h"

namespace Engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    /// Each channel clamped to [0, 1] and rounded to the nearest byte.
    explicit Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    /// t clamped to [0, 1]; channels truncate towards zero.
    static Color32 Lerp(Color32 from, Color32 to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }
    static Color32 LerpUnclamped(Color32 from, Color32 to, float t) {
        auto channel = [t](std::uint8_t x, std::uint8_t y) {
            float v = x + (y - x) * t;
            return static_cast<std::uint8_t>(v > 0.0f ? (v < 255.0f ? v : 255.0f) : 0.0f);
        };
        return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
    }

    constexpr bool operator==(const Color32&) const = default;

private:
    // NaN becomes 0: the cast of an out-of-range float would be undefined.
    static std::uint8_t ToByte(float v) {
        return v > 0.0f ? (v < 1.0f ? static_cast<std::uint8_t>(std::nearbyint(v * 255.0f)) : 255) : 0;
    }
};

} // namespace Engine
