// Moves the anchored position of its own rect as its screen opens and closes.
#pragma once

#include "platform/engine/math/vector3.h"
#include "screen_framework/animations/screen_animation.h"

namespace Corvane::UI::Animations {

/// Its object's transform must be a rect; otherwise the first screen notification throws
/// ArgumentNullException ("transform").
class ScreenAnchoredPositionAnimation final : public ScreenAnimation<Engine::Vector3, Engine::Vector3> {
protected:
    std::unique_ptr<Tweeners::ScreenTweener<Engine::Vector3>> CreateTweener(std::optional<Engine::Vector3> openState,
                                                                            Engine::Vector3 closedState) override;

private:
    static const Reflect::Registrar _registration;

    /// States in units of the rect's own width and height (taken when the tweener is made); z becomes 0.
    bool _multiplyValuesByRectSize = false;
};

} // namespace Corvane::UI::Animations
