// The anchored-position tweener.
#include "screen_framework/animations/tweeners/properties/anchored_position_screen_tweener.h"

#include "screen_framework/animations/tweeners/argument_null_exception.h"

namespace Corvane::UI::Animations::Tweeners::Properties {
namespace {

// Feeds the 3-vector transition logic with a rect's 2D anchored position. The base class calls
// GetCurrentState once when a transition starts and SetCurrentState for each interpolated value.
// Read serves both that getter and the constructor's fallback for a missing open state.
Engine::Vector3 Read(const Engine::RectTransform* rect) {
    if (!rect)
        return Engine::Vector3::Zero();
    const Engine::Vector2 p = rect->AnchoredPosition();
    return {p.x, p.y, 0.0f};
}

} // namespace

// The base is built before _transform and skips its null check when an open state is given, so the
// second check is what rejects null then.
AnchoredPositionScreenTweener::AnchoredPositionScreenTweener(Engine::RectTransform* transform,
                                                             std::optional<Engine::Vector3> openState,
                                                             Engine::Vector3 closedState)
    : Vector3ScreenTweener(openState ? *openState : Read(NotNull(transform, "transform")), closedState),
      _transform(NotNull(transform, "transform")) {}

Engine::Vector3 AnchoredPositionScreenTweener::GetCurrentState() const {
    return Read(_transform.Get());
}

void AnchoredPositionScreenTweener::SetCurrentState(Engine::Vector3 value) {
    if (Engine::RectTransform* rect = _transform.Get())
        rect->SetAnchoredPosition({value.x, value.y});
}

} // namespace Corvane::UI::Animations::Tweeners::Properties
