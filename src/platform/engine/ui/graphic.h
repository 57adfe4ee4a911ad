// Base of the drawn UI elements: a colour, a tint set by selectables, and whether it takes pointer hits.
#pragma once

#include <vector>

#include "platform/engine/math/color.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/ui/ui_behaviour.h"

namespace Engine {

class RectTransform;

class Graphic : public UIBehaviour {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Takes pointer hits (and so blocks what lies below it) while enabled and active, whatever its alpha.
    bool GetRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// Multiplied into the colour for drawing; selectables set it for their disabled look.
    Color GetTint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    /// Colour × tint, with the alpha of the canvas groups above.
    Color DisplayColor() const;

    RectTransform* GetRectTransform() const;
    /// Whether a screen point (pixels) lies on this graphic's rectangle.
    bool Contains(Vector2 screenPoint) const;

    /// Enabled graphics on canvases, in no particular order.
    static const std::vector<Graphic*>& All();

protected:
    Graphic() = default;
    void EngineEnable() override;
    void EngineDisable() override;

private:
    static const Reflect::Registrar _registration;

    Color _color = Color::White();
    bool _raycastTarget = true;
    Color _tint = Color::White();
};

} // namespace Engine
