// The local-rotation animation.
#include "screen_framework/animations/screen_local_rotation_animation.h"

#include "screen_framework/animations/tweeners/properties/local_rotation_screen_tweener.h"

namespace Corvane::UI::Animations {

// Builds the rotation tweener, converting the authored Euler angles to quaternions once, when the
// tweener is made, so that it works on quaternions alone.
const Reflect::Registrar ScreenLocalRotationAnimation::_registration =
    Reflect::Class<ScreenLocalRotationAnimation>("Corvane::UI::Animations::ScreenLocalRotationAnimation")
        .Base<ScreenAnimation<Engine::Vector3, Engine::Quaternion>>();

std::unique_ptr<Tweeners::ScreenTweener<Engine::Quaternion>>
ScreenLocalRotationAnimation::CreateTweener(std::optional<Engine::Vector3> openState, Engine::Vector3 closedState) {
    // Stays empty when no open state is given, which tells the tweener to read the current
    // rotation; converting a default of zero angles would instead force the open state to no
    // rotation.
    std::optional<Engine::Quaternion> open;
    if (openState)
        open = Engine::Quaternion::Euler(*openState);
    return std::make_unique<Tweeners::Properties::LocalRotationScreenTweener>(GetTransform(), open,
                                                                              Engine::Quaternion::Euler(closedState));
}

} // namespace Corvane::UI::Animations
