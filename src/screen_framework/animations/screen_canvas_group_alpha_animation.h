// Fades the canvas group on its object as its screen opens and closes.
#pragma once

#include "screen_framework/animations/screen_alpha_animation.h"

namespace Corvane::UI::Animations {

/// Requires a canvas group on its object (one is added when missing).
class ScreenCanvasGroupAlphaAnimation final : public ScreenAlphaAnimation {
protected:
    std::unique_ptr<Tweeners::Properties::Elements::ITransparentElement> CreateTransparentElement() override;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::UI::Animations
