// Scales its object as its screen opens and closes.
#pragma once

#include "platform/engine/math/vector3.h"
#include "screen_framework/animations/screen_animation.h"

namespace Corvane::UI::Animations {

// Plugs scale into the shared screen animation, which handles the screen notifications and timing
// and asks this class only for the tweener. States are plain scale vectors, one factor per axis.
class ScreenScaleAnimation final : public ScreenAnimation<Engine::Vector3, Engine::Vector3> {
protected:
    std::unique_ptr<Tweeners::ScreenTweener<Engine::Vector3>> CreateTweener(std::optional<Engine::Vector3> openState,
                                                                            Engine::Vector3 closedState) override;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::UI::Animations
