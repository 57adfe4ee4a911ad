// Base of the animations of transparency: an alpha tweener on a transparent element of its own object.
#pragma once

#include <memory>
#include <optional>

#include "screen_framework/animations/screen_animation.h"
#include "screen_framework/animations/tweeners/properties/elements/i_transparent_element.h"

namespace Corvane::UI::Animations {

class ScreenAlphaAnimation : public ScreenAnimation<float, float> {
protected:
    ScreenAlphaAnimation() = default;

    /// Made on first need; wraps the component found on its own object.
    virtual std::unique_ptr<Tweeners::Properties::Elements::ITransparentElement> CreateTransparentElement() = 0;
    std::unique_ptr<Tweeners::ScreenTweener<float>> CreateTweener(std::optional<float> openState,
                                                                  float closedState) override;

private:
    static const Reflect::Registrar _registration;

    std::unique_ptr<Tweeners::Properties::Elements::ITransparentElement> _transparentElement;
};

} // namespace Corvane::UI::Animations
