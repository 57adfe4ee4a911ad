// Fades the alpha of the graphic on its object as its screen opens and closes.
#pragma once

#include "screen_framework/animations/screen_alpha_animation.h"

namespace Corvane::UI::Animations {

/// Requires a graphic (an image or a text) on its object; without one the first screen notification throws
/// ArgumentNullException ("graphic").
class ScreenGraphicAlphaAnimation final : public ScreenAlphaAnimation {
protected:
    std::unique_ptr<Tweeners::Properties::Elements::ITransparentElement> CreateTransparentElement() override;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::UI::Animations
