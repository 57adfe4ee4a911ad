// Tweens the alpha of a transparent element.
#pragma once

#include <optional>

#include "screen_framework/animations/tweeners/properties/elements/i_transparent_element.h"
#include "screen_framework/animations/tweeners/types/float_screen_tweener.h"

namespace Corvane::UI::Animations::Tweeners::Properties {

/// Without an open state, the element's alpha at construction is the open state. The element must outlive the
/// tweener.
class AlphaScreenTweener final : public Types::FloatScreenTweener {
public:
    /// Throws ArgumentNullException ("transparentElement") for a null target.
    AlphaScreenTweener(Elements::ITransparentElement* transparentElement, std::optional<float> openState,
                       float closedState);

protected:
    float GetCurrentState() const override;
    void SetCurrentState(float value) override;

private:
    Elements::ITransparentElement* _transparentElement;
};

} // namespace Corvane::UI::Animations::Tweeners::Properties
