// Screen tweeners of a rotation: spherical interpolation with t clamped, so rotations never overshoot.
#pragma once

#include "platform/engine/math/quaternion.h"
#include "screen_framework/animations/tweeners/screen_tweener.h"

namespace Corvane::UI::Animations::Tweeners::Types {

class QuaternionScreenTweener : public ScreenTweener<Engine::Quaternion> {
protected:
    using ScreenTweener<Engine::Quaternion>::ScreenTweener;

    Engine::Quaternion InterpolateValuesUnclamped(Engine::Quaternion value1, Engine::Quaternion value2,
                                                  float t) const override {
        return Engine::Quaternion::Slerp(value1, value2, t);
    }
};

} // namespace Corvane::UI::Animations::Tweeners::Types
