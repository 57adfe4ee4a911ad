// Graphics as transparent elements.
#include "screen_framework/animations/tweeners/properties/elements/graphic_transparent_element.h"

#include "screen_framework/animations/tweeners/argument_null_exception.h"

namespace Corvane::UI::Animations::Tweeners::Properties::Elements {

// Adapts a graphic to the transparent-element interface by reading and replacing just the alpha
// channel of its colour.
GraphicTransparentElement::GraphicTransparentElement(Engine::Graphic* graphic)
    : _graphic(NotNull(graphic, "graphic")) {}

float GraphicTransparentElement::GetAlpha() const {
    const Engine::Graphic* graphic = _graphic.Get();
    return graphic ? graphic->GetColor().a : 0.0f;
}

void GraphicTransparentElement::SetAlpha(float alpha) {
    if (Engine::Graphic* graphic = _graphic.Get()) {
        // Alpha is part of the colour, so the whole colour is read, changed and written back: (1,
        // 0.5, 0, 1) with alpha 0.25 becomes (1, 0.5, 0, 0.25).
        Engine::Color color = graphic->GetColor();
        color.a = alpha;
        graphic->SetColor(color);
    }
}

} // namespace Corvane::UI::Animations::Tweeners::Properties::Elements
