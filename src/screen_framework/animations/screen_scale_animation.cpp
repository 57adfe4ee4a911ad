// The scale animation.
#include "screen_framework/animations/screen_scale_animation.h"

#include "screen_framework/animations/tweeners/properties/scale_screen_tweener.h"

namespace Corvane::UI::Animations {

// Builds the scale tweener on the object's own transform.
const Reflect::Registrar ScreenScaleAnimation::_registration =
    Reflect::Class<ScreenScaleAnimation>("Corvane::UI::Animations::ScreenScaleAnimation")
        .Base<ScreenAnimation<Engine::Vector3, Engine::Vector3>>();

std::unique_ptr<Tweeners::ScreenTweener<Engine::Vector3>>
ScreenScaleAnimation::CreateTweener(std::optional<Engine::Vector3> openState, Engine::Vector3 closedState) {
    // Authored and animated types are the same here, so both states pass through unchanged, and an
    // empty open state still means the scale the object has at that moment.
    return std::make_unique<Tweeners::Properties::ScaleScreenTweener>(GetTransform(), openState, closedState);
}

} // namespace Corvane::UI::Animations
