// Alpha animations: the element made on first need and its tweener.
#include "screen_framework/animations/screen_alpha_animation.h"

#include "screen_framework/animations/tweeners/properties/alpha_screen_tweener.h"

namespace Corvane::UI::Animations {

// Supplies the alpha tweener for animations whose derived class decides which component carries
// the transparency. The derived hook makes the element, and this class owns it and lends it to the
// tweener.
const Reflect::Registrar ScreenAlphaAnimation::_registration =
    Reflect::Class<ScreenAlphaAnimation>("Corvane::UI::Animations::ScreenAlphaAnimation")
        .Base<ScreenAnimation<float, float>>();

std::unique_ptr<Tweeners::ScreenTweener<float>> ScreenAlphaAnimation::CreateTweener(std::optional<float> openState,
                                                                                    float closedState) {
    // Kept in a member because the tweener gets a bare pointer and does not own the element.
    if (!_transparentElement)
        _transparentElement = CreateTransparentElement();
    return std::make_unique<Tweeners::Properties::AlphaScreenTweener>(_transparentElement.get(), openState,
                                                                      closedState);
}

} // namespace Corvane::UI::Animations
