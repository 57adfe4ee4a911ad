// The alpha of a canvas group as a transparent element.
#pragma once

#include "platform/engine/core/object.h"
#include "platform/engine/ui/canvas_group.h"
#include "screen_framework/animations/tweeners/properties/elements/i_transparent_element.h"

namespace Corvane::UI::Animations::Tweeners::Properties::Elements {

/// Once the group is destroyed, reads 0 and ignores writes.
class CanvasGroupTransparentElement final : public ITransparentElement {
public:
    /// Throws ArgumentNullException ("canvasGroup") for a null group.
    explicit CanvasGroupTransparentElement(Engine::CanvasGroup* canvasGroup);

    float GetAlpha() const override;
    void SetAlpha(float alpha) override;

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

} // namespace Corvane::UI::Animations::Tweeners::Properties::Elements
