// The placement of a UI object: anchors in its parent's rectangle, a pivot, an anchored position and a size.
#pragma once

#include "platform/engine/core/transform.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/math/vector2.h"

namespace Engine {

class Canvas;

/// Canvas units: pixels divided by the canvas scale factor. The local position is kept in step with the
/// anchored position: its x and y are the pivot's place relative to the parent's pivot (for a canvas root,
/// the screen pixels of its pivot, with the scale factor as its local scale), so `Position()` of a UI object
/// is its pivot in screen pixels. Moving the object through the `Transform` (local or world position, a
/// tween) moves its anchored position by as much; a change of the parent's rectangle keeps the anchored
/// position and moves the local one (at the next look-up or frame). The rectangle ignores rotation; the
/// local scale (x, y) scales it about its pivot, as it does its children.
class RectTransform : public Transform {
public:
    /// Fractions of the parent's rectangle, (0, 0) bottom-left to (1, 1) top-right.
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v);
    /// Fraction of its own rectangle that sits at the anchored position.
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 v);
    /// Offset of the pivot from the anchor reference point, in the parent's canvas units.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    /// The size beyond the anchors' span: the whole size when both anchors meet.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v);
    /// Stretches over the parent: anchors (0, 0)–(1, 1), no offset, no extra size.
    void Stretch();

    /// The rectangle in its own units, relative to the pivot (the pivot is (0, 0)).
    Rect GetRect() const;
    /// The rectangle in screen pixels (origin bottom-left).
    Rect ScreenRect() const;
    /// A point of its own rectangle (pivot-relative units) in screen pixels.
    Vector2 LocalToScreen(Vector2 local) const;

    /// The top-most canvas at or above this object (nested canvases only lay out); null outside any canvas.
    Canvas* GetCanvas() const;
    /// Carries the top-most canvas: its rectangle is the screen in canvas units.
    bool IsCanvasRoot() const;

    /// Brings the local position (and a canvas root's scale) in step with the anchored position and the
    /// parent's current rectangle, taking in any move made through the `Transform` since the last time.
    void UpdateLayout();
    /// `UpdateLayout` for this object and its subtree, parents first.
    void UpdateLayoutInChildren();

protected:
    void EngineAwake() override { UpdateLayout(); }

private:
    static const Reflect::Registrar _registration;

    /// Where the pivot sits with a zero anchored position: relative to the parent's pivot in its units, or
    /// in screen pixels without a rect parent.
    Vector2 AnchorReference() const;
    /// Where the pivot sits in the parent's own units, and the parent (null: the screen in pixels).
    Vector2 PivotInParent(const RectTransform*& parent) const;
    /// `UpdateLayout` for this object alone, its parents being up to date.
    void Relayout();
    void RelayoutChildren();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};
    /// The anchor reference the local position was last set from; until the first update the anchored
    /// position alone decides.
    Vector2 _lastReference;
    bool _hasLastReference = false;
};

} // namespace Engine
