// The alpha tweener.
#include "screen_framework/animations/tweeners/properties/alpha_screen_tweener.h"

#include "screen_framework/animations/tweeners/argument_null_exception.h"

namespace Corvane::UI::Animations::Tweeners::Properties {

// Connects the float tweener to a transparent element's alpha. The base class is constructed
// before the member, so the null check must already guard the alpha read in its argument; the
// second check covers the case where an open state was given and nothing was read.
AlphaScreenTweener::AlphaScreenTweener(Elements::ITransparentElement* transparentElement,
                                       std::optional<float> openState, float closedState)
    : FloatScreenTweener(openState ? *openState : NotNull(transparentElement, "transparentElement")->GetAlpha(),
                         closedState),
      _transparentElement(NotNull(transparentElement, "transparentElement")) {}

// Reads the element itself rather than a stored copy, so alpha changed from elsewhere is seen.
float AlphaScreenTweener::GetCurrentState() const {
    return _transparentElement->GetAlpha();
}

void AlphaScreenTweener::SetCurrentState(float value) {
    _transparentElement->SetAlpha(value);
}

} // namespace Corvane::UI::Animations::Tweeners::Properties
