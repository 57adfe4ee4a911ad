// Screen tweeners of a 3-vector, interpolated per component without clamping.
#pragma once

#include "platform/engine/math/vector3.h"
#include "screen_framework/animations/tweeners/screen_tweener.h"

namespace Corvane::UI::Animations::Tweeners::Types {

class Vector3ScreenTweener : public ScreenTweener<Engine::Vector3> {
protected:
    using ScreenTweener<Engine::Vector3>::ScreenTweener;

    Engine::Vector3 InterpolateValuesUnclamped(Engine::Vector3 value1, Engine::Vector3 value2, float t) const override {
        return Engine::Vector3::LerpUnclamped(value1, value2, t);
    }
};

} // namespace Corvane::UI::Animations::Tweeners::Types
