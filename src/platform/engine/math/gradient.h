// Colour gradients: colours keyed over 0..1, blended linearly between keys.
#pragma once

#include <initializer_list>
#include <vector>

#include "platform/engine/math/color.h"

namespace Engine {

struct GradientKey {
    Color color = Color::White();
    /// 0..1 along the gradient.
    float time = 0.0f;
};

/// Each key carries its alpha with its colour.
class Gradient {
public:
    /// Sorted by time; code that fills it directly (a data loader) must keep it so.
    std::vector<GradientKey> keys;

    Gradient() = default;
    /// Keys in any order; they are sorted by time (keys with equal times keep their order).
    Gradient(std::initializer_list<GradientKey> gradientKeys);

    static Gradient Constant(Color color) { return Gradient{{color, 0.0f}}; }
    /// From `from` at 0 to `to` at 1.
    static Gradient Linear(Color from, Color to) { return Gradient{{from, 0.0f}, {to, 1.0f}}; }

    /// White without keys; the first or last key's colour before or after the keyed range.
    Color Evaluate(float time) const;
};

} // namespace Engine
