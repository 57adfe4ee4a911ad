// The local-rotation tweener.
#include "screen_framework/animations/tweeners/properties/local_rotation_screen_tweener.h"

#include "screen_framework/animations/tweeners/argument_null_exception.h"

namespace Corvane::UI::Animations::Tweeners::Properties {

// Feeds the quaternion transition logic with a transform's local rotation. The target is checked
// for null in both initializers: the base is built first and may read the rotation from it, while
// a given open state skips that first check. During a transition the base reads the start rotation
// once and then writes interpolated ones.
LocalRotationScreenTweener::LocalRotationScreenTweener(Engine::Transform* transform,
                                                       std::optional<Engine::Quaternion> openState,
                                                       Engine::Quaternion closedState)
    : QuaternionScreenTweener(openState ? *openState : NotNull(transform, "transform")->LocalRotation(), closedState),
      _transform(NotNull(transform, "transform")) {}

Engine::Quaternion LocalRotationScreenTweener::GetCurrentState() const {
    const Engine::Transform* t = _transform.Get();
    // Identity is a valid rotation to interpolate from, which an all-zero quaternion is not.
    return t ? t->LocalRotation() : Engine::Quaternion::Identity();
}

void LocalRotationScreenTweener::SetCurrentState(Engine::Quaternion value) {
    if (Engine::Transform* t = _transform.Get())
        t->SetLocalRotation(value);
}

} // namespace Corvane::UI::Animations::Tweeners::Properties
