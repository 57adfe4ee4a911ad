// Turns its object's local rotation as its screen opens and closes; states are Euler angles in degrees.
#pragma once

#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector3.h"
#include "screen_framework/animations/screen_animation.h"

namespace Corvane::UI::Animations {

class ScreenLocalRotationAnimation final : public ScreenAnimation<Engine::Vector3, Engine::Quaternion> {
protected:
    std::unique_ptr<Tweeners::ScreenTweener<Engine::Quaternion>> CreateTweener(std::optional<Engine::Vector3> openState,
                                                                               Engine::Vector3 closedState) override;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::UI::Animations
