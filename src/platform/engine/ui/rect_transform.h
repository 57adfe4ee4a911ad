// The placement of a UI object: anchors in its parent's rectangle, a pivot, an anchored position and a size.
#pragma once

#include "platform/engine/core/transform.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/math/vector2.h"

namespace Engine {

class Canvas;

/// Canvas units: pixels divided by the canvas scale factor. Rotation is not taken into account; the local
/// scale (x, y) scales the rectangle about its pivot, as it does its children.
class RectTransform : public Transform {
public:
    /// Fractions of the parent's rectangle, (0, 0) bottom-left to (1, 1) top-right.
    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v) { _anchorMin = v; }
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v) { _anchorMax = v; }
    /// Fraction of its own rectangle that sits at the anchored position.
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 v) { _pivot = v; }
    /// Offset of the pivot from the anchor reference point, in the parent's canvas units.
    Vector2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vector2 v) { _anchoredPosition = v; }
    /// The size beyond the anchors' span: the whole size when both anchors meet.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v) { _sizeDelta = v; }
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

private:
    static const Reflect::Registrar _registration;

    /// Where the pivot sits in the parent's own units, and the parent (null: the screen in pixels).
    Vector2 PivotInParent(const RectTransform*& parent) const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};
};

} // namespace Engine
