// The anchored-position animation, with states optionally in units of the element's size.
#include "screen_framework/animations/screen_anchored_position_animation.h"

#include "platform/engine/ui/rect_transform.h"
#include "screen_framework/animations/tweeners/properties/anchored_position_screen_tweener.h"

namespace Corvane::UI::Animations {

// Builds the tweener that moves the rect's anchored position, first converting the authored states
// from multiples of the rect's size when that option is on.
const Reflect::Registrar ScreenAnchoredPositionAnimation::_registration =
    Reflect::Class<ScreenAnchoredPositionAnimation>("Corvane::UI::Animations::ScreenAnchoredPositionAnimation")
        .Base<ScreenAnimation<Engine::Vector3, Engine::Vector3>>()
        .Field("_multiplyValuesByRectSize", &ScreenAnchoredPositionAnimation::_multiplyValuesByRectSize);

std::unique_ptr<Tweeners::ScreenTweener<Engine::Vector3>>
ScreenAnchoredPositionAnimation::CreateTweener(std::optional<Engine::Vector3> openState, Engine::Vector3 closedState) {
    // The cast yields null for a transform that is not a rect; scaling is then skipped and the
    // null goes on to the tweener.
    auto* rect = dynamic_cast<Engine::RectTransform*>(GetTransform());
    if (_multiplyValuesByRectSize && rect) {
        const Engine::Vector2 size = rect->GetRect().Size();
        // On a 300 by 200 rect, an authored (0, -1, 0) becomes (0, -200, 0), one full height down.
        auto scaled = [size](Engine::Vector3 v) { return Engine::Vector3(v.x * size.x, v.y * size.y, 0.0f); };
        // A missing open state stays missing, because the position read in its place is already in
        // final units and must not be scaled.
        if (openState)
            openState = scaled(*openState);
        closedState = scaled(closedState);
    }
    return std::make_unique<Tweeners::Properties::AnchoredPositionScreenTweener>(rect, openState, closedState);
}

} // namespace Corvane::UI::Animations
