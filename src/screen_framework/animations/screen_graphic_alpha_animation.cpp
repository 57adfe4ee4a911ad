// The graphic alpha animation.
#include "screen_framework/animations/screen_graphic_alpha_animation.h"

#include "platform/engine/ui/graphic.h"
#include "screen_framework/animations/tweeners/properties/elements/graphic_transparent_element.h"

namespace Corvane::UI::Animations {

// Provides the graphic on its own object as the transparent element that the base class animates.
const Reflect::Registrar ScreenGraphicAlphaAnimation::_registration =
    Reflect::Class<ScreenGraphicAlphaAnimation>("Corvane::UI::Animations::ScreenGraphicAlphaAnimation")
        .Base<ScreenAlphaAnimation>();

std::unique_ptr<Tweeners::Properties::Elements::ITransparentElement>
ScreenGraphicAlphaAnimation::CreateTransparentElement() {
    // The lookup result is passed on unchecked and nothing is added when it is missing, so a null
    // graphic reaches the element's constructor.
    return std::make_unique<Tweeners::Properties::Elements::GraphicTransparentElement>(GetComponent<Engine::Graphic>());
}

} // namespace Corvane::UI::Animations
