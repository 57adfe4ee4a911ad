// The placement of a UI object: anchors in its parent's rectangle, a pivot, an anchored position and a size.
#pragma once

#include <array>
#include <cstdint>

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
/// position and moves the local one (at the next look-up or frame). The local rotation turns the rectangle
/// and its children about its pivot (anchors and sizes stay upright in the parent's frame); the local scale
/// (x, y) scales it about its pivot, as it does its children.
class RectTransform : public Transform {
public:
    RectTransform();
    ~RectTransform() override;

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
    /// The rectangle in screen pixels (origin bottom-left); for a turned rect (its own or a parent's rotation), the
    /// upright bounds of its corners.
    Rect ScreenRect() const;
    /// The corners in screen pixels, turned with the rect: bottom-left, top-left, top-right, bottom-right of its
    /// own rectangle.
    void ScreenCorners(std::array<Vector2, 4>& corners) const;
    /// Whether a screen point lies on the rectangle as it is turned.
    bool ScreenContains(Vector2 screenPoint) const;
    /// A point of its own rectangle (pivot-relative units) in screen pixels.
    Vector2 LocalToScreen(Vector2 local) const;

    /// The top-most canvas at or above this object (nested canvases only lay out); null outside any canvas.
    Canvas* GetCanvas() const;
    /// Carries the top-most canvas: its rectangle is the screen in canvas units.
    bool IsCanvasRoot() const;

    /// Brings the local position (and a canvas root's scale) in step with the anchored position and the
    /// parent's current rectangle. Costs nothing when nothing it depends on changed.
    void UpdateLayout();
    /// `UpdateLayout` for this object and its subtree, parents first.
    void UpdateLayoutInChildren();

    /// Something every rect may depend on changed (a canvas or scaler appeared, went or changed): each rect
    /// lays itself out again when next asked, and the frame's layout pass visits every canvas once more.
    static void InvalidateAll();

protected:
    void EngineAwake() override { UpdateLayout(); }
    bool TracksParents() const override { return true; }

private:
    static const Reflect::Registrar _registration;

    /// A key that changes whenever anything outside the rect's own fields that its placement depends on may
    /// have changed: the screen, any parent link, canvases and scalers. Each counter only grows, so their sum
    /// is unchanged only when none of them moved.
    static std::uint64_t CurrentKey();
    bool IsCurrent() const { return _key == CurrentKey(); }
    /// `UpdateLayout`, from const look-ups: the object is engine-owned and never truly const.
    void Refresh() const { const_cast<RectTransform*>(this)->UpdateLayout(); }
    /// Recomputes the canvas, the rect parent and the placement from the parent's (current) rectangle, and
    /// marks the rect current. True when its own rectangle changed, so its children must follow.
    bool Place();
    /// After a change of this rect's own fields: places it and, when its rectangle changed, its subtree.
    void Reflow();
    void PlaceChildren();
    /// `UpdateLayout` for the subtree, this rect being current.
    void RefreshChildren();
    Vector2 LocalToScreenCurrent(Vector2 local) const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    /// Kept for data files and until the first placement; afterwards the local position minus the anchor
    /// reference is the anchored position, so moves made through the `Transform` need no bookkeeping.
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100.0f, 100.0f};
    /// The anchor reference the local position was last set from; until the first placement the anchored
    /// position alone decides.
    Vector2 _lastReference;
    bool _hasLastReference = false;
    /// The position stamp as of the last time the anchored position decided the place. Before the first
    /// placement, a move through the transform since then decides instead (a copy placed before it wakes).
    std::uint64_t _anchoredStamp = 0;

    // The placement as of `_key`: the rectangle, the canvas above, the parent's rect transform (null: the
    // screen in pixels), the canvas root's scale.
    std::uint64_t _key = 0;
    Rect _rect;
    Canvas* _canvas = nullptr;
    RectTransform* _rectParent = nullptr;
    bool _canvasRoot = false;
    float _scale = 1.0f;
    /// Set on a canvas root when its whole subtree was laid out as of `_key` (the frame's pass).
    std::uint64_t _subtreeKey = 0;
};

} // namespace Engine
