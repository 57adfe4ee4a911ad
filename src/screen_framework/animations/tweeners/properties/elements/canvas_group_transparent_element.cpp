// Canvas groups as transparent elements.
#include "screen_framework/animations/tweeners/properties/elements/canvas_group_transparent_element.h"

#include "screen_framework/animations/tweeners/argument_null_exception.h"

namespace Corvane::UI::Animations::Tweeners::Properties::Elements {

// Adapts a canvas group to the transparent-element interface, rejecting null at construction and
// looking the group up again on each access because it may be destroyed in between.
CanvasGroupTransparentElement::CanvasGroupTransparentElement(Engine::CanvasGroup* canvasGroup)
    : _canvasGroup(NotNull(canvasGroup, "canvasGroup")) {}

float CanvasGroupTransparentElement::GetAlpha() const {
    const Engine::CanvasGroup* group = _canvasGroup.Get();
    return group ? group->GetAlpha() : 0.0f;
}

void CanvasGroupTransparentElement::SetAlpha(float alpha) {
    // The pointer is fetched per call and not stored, so a fade still running after destruction
    // ends harmlessly.
    if (Engine::CanvasGroup* group = _canvasGroup.Get())
        group->SetAlpha(alpha);
}

} // namespace Corvane::UI::Animations::Tweeners::Properties::Elements
