// Colour gradients.
#include "platform/engine/math/gradient.h"

#include <algorithm>

#include "platform/reflect/registration.h"

namespace Engine {
namespace {

// Registers gradients for reflection, sorts keys on construction and blends the two keys around a
// requested time. Evaluate relies on that order; keys filled in through the registered field do
// not pass through the sorting constructor.
const Reflect::Registrar key = Reflect::Class<GradientKey>("Engine::GradientKey")
                                   .Field("color", &GradientKey::color)
                                   .Field("time", &GradientKey::time);
const Reflect::Registrar gradient = Reflect::Class<Gradient>("Engine::Gradient").Field("keys", &Gradient::keys);

} // namespace

Gradient::Gradient(std::initializer_list<GradientKey> gradientKeys) : keys(gradientKeys) {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty())
        return Color::White();
    if (time <= keys.front().time)
        return keys.front().color;
    if (time >= keys.back().time)
        return keys.back().color;
    // The early returns leave a key on either side. With two keys at 0.5, time 0.5 skips both, so
    // the later one starts the next blend and the colour jumps there.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const GradientKey& k) { return t < k.time; });
    const GradientKey& b = *next;
    const GradientKey& a = *(next - 1);
    const float span = b.time - a.time;
    return span > 0.0f ? Color::LerpUnclamped(a.color, b.color, (time - a.time) / span) : b.color;
}

} // namespace Engine
