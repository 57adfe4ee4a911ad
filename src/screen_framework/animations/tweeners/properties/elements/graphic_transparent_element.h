// The alpha of a graphic's colour as a transparent element.
#pragma once

#include "platform/engine/core/object.h"
#include "platform/engine/ui/graphic.h"
#include "screen_framework/animations/tweeners/properties/elements/i_transparent_element.h"

namespace Corvane::UI::Animations::Tweeners::Properties::Elements {

/// Writes keep the colour's red, green and blue. Once the graphic is destroyed, reads 0 and ignores writes.
class GraphicTransparentElement final : public ITransparentElement {
public:
    /// Throws ArgumentNullException ("graphic") for a null graphic.
    explicit GraphicTransparentElement(Engine::Graphic* graphic);

    float GetAlpha() const override;
    void SetAlpha(float alpha) override;

private:
    Engine::Ref<Engine::Graphic> _graphic;
};

} // namespace Corvane::UI::Animations::Tweeners::Properties::Elements
