// The local-scale tweener.
#include "screen_framework/animations/tweeners/properties/scale_screen_tweener.h"

#include "screen_framework/animations/tweeners/argument_null_exception.h"

namespace Corvane::UI::Animations::Tweeners::Properties {

// Feeds the 3-vector transition logic with a transform's local scale; both initializers check for
// null because the base is built first and dereferences the target only when no open state is
// given.
ScaleScreenTweener::ScaleScreenTweener(Engine::Transform* transform, std::optional<Engine::Vector3> openState,
                                       Engine::Vector3 closedState)
    : Vector3ScreenTweener(openState ? *openState : NotNull(transform, "transform")->LocalScale(), closedState),
      _transform(NotNull(transform, "transform")) {}

Engine::Vector3 ScaleScreenTweener::GetCurrentState() const {
    const Engine::Transform* t = _transform.Get();
    // A transition started after destruction takes zero as its start value, with no visible effect
    // since the writes are dropped.
    return t ? t->LocalScale() : Engine::Vector3::Zero();
}

void ScaleScreenTweener::SetCurrentState(Engine::Vector3 value) {
    if (Engine::Transform* t = _transform.Get())
        t->SetLocalScale(value);
}

} // namespace Corvane::UI::Animations::Tweeners::Properties
