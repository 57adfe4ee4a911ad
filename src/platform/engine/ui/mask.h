// A UI mask: the graphic on its object clips what its children draw, and where they take pointer hits.
#pragma once

#include "platform/engine/math/vector2.h"
#include "platform/engine/ui/ui_behaviour.h"

namespace Engine {

class Graphic;
class SceneObject;

/// Needs a graphic on its object: its drawn shape (its sprite's opaque part, or a panel's rounded rectangle) is what
/// the children show through; hits are clipped to the graphic's rectangle. Masks nest: a child inside two masks
/// shows only where both let it.
class Mask : public UIBehaviour {
public:
    /// Whether the mask's own graphic is drawn as well as clipping (otherwise it only clips).
    bool GetShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { _showMaskGraphic = show; }

    /// The graphic on the mask's object that gives the shape; null when there is none (the mask does nothing).
    Graphic* GetGraphic() const;
    /// Whether it clips now: enabled, active, with an enabled graphic.
    bool MaskEnabled() const;

    /// Whether a screen point (pixels) lies inside every enabled mask above `object` (not counting its own).
    static bool InsideMasksAbove(const SceneObject* object, Vector2 screenPoint);

private:
    static const Reflect::Registrar _registration;

    bool _showMaskGraphic = true;
};

} // namespace Engine
