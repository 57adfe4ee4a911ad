// Rectangles of UI objects from their anchors, pivot, anchored position and size, cached until something they
// depend on changes.
#include "platform/engine/ui/rect_transform.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/screen/screen.h"
#include "platform/engine/ui/canvas.h"

namespace Engine {
namespace {

Vector2 ScreenSize() {
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

float SafeScale(const Canvas* canvas) {
    float s = canvas ? canvas->ScaleFactor() : 1.0f;
    return s > 0.0f ? s : 1.0f;
}

/// Bumped by `InvalidateAll` and by every new rect (the frame's pass must place it).
std::uint64_t layoutVersion = 1;

} // namespace

const Reflect::Registrar RectTransform::_registration =
    Reflect::Class<RectTransform>("Engine::RectTransform")
        .Base<Transform>()
        .Field("_anchorMin", &RectTransform::_anchorMin)
        .Field("_anchorMax", &RectTransform::_anchorMax)
        .Field("_pivot", &RectTransform::_pivot)
        .Field("_anchoredPosition", &RectTransform::_anchoredPosition)
        .Field("_sizeDelta", &RectTransform::_sizeDelta);

RectTransform::RectTransform() {
    ++layoutVersion;
}

RectTransform::~RectTransform() {
    // Children of a rect that goes lose their rect parent.
    ++layoutVersion;
}

void RectTransform::InvalidateAll() {
    ++layoutVersion;
}

std::uint64_t RectTransform::CurrentKey() {
    return layoutVersion + Transform::HierarchyVersion() + Screen::Version();
}

void RectTransform::Stretch() {
    UpdateLayout();
    _anchorMin = Vector2::Zero();
    _anchorMax = Vector2::One();
    _anchoredPosition = Vector2::Zero();
    _sizeDelta = Vector2::Zero();
    _hasLastReference = false;
    _anchoredStamp = PositionStamp();
    Reflow();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    UpdateLayout();
    _anchorMin = v;
    Reflow();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    UpdateLayout();
    _anchorMax = v;
    Reflow();
}

void RectTransform::SetPivot(Vector2 v) {
    UpdateLayout();
    _pivot = v;
    Reflow();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    UpdateLayout();
    _sizeDelta = v;
    Reflow();
}

Vector2 RectTransform::AnchoredPosition() const {
    Refresh();
    // A canvas root is placed by the screen alone; its anchored position is whatever was last set.
    if (_hasLastReference && !_canvasRoot) {
        const Vector3 local = LocalPosition();
        // Kept in step for copies and data dumps, which read the field.
        const_cast<RectTransform*>(this)->_anchoredPosition = Vector2(local.x, local.y) - _lastReference;
    }
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    UpdateLayout();
    _anchoredPosition = v;
    _hasLastReference = false;
    _anchoredStamp = PositionStamp();
    Reflow();
}

void RectTransform::UpdateLayout() {
    if (IsCurrent())
        return;
    // The parents first: the placement reads their rectangles.
    if (auto* parent = Reflect::Cast<RectTransform>(Parent()))
        parent->UpdateLayout();
    Place();
}

bool RectTransform::Place() {
    _rectParent = Reflect::Cast<RectTransform>(Parent());
    Canvas* own = GetSceneObject()->GetComponent<Canvas>();
    Canvas* top = own;
    if (_rectParent) {
        if (_rectParent->_canvas)
            top = _rectParent->_canvas;
    } else {
        for (const Transform* t = Parent(); t; t = t->Parent())
            if (Canvas* c = t->GetSceneObject()->GetComponent<Canvas>())
                top = c;
    }
    _canvas = top;
    _canvasRoot = own && own == top;

    const Rect before = _rect;
    const Vector2 screen = ScreenSize();
    const Vector3 local = LocalPosition();
    Vector2 size;
    if (_canvasRoot) {
        _scale = SafeScale(top);
        const Vector2 pivot = Vector2::Scale(screen, _pivot);
        SetLocalPosition({pivot.x, pivot.y, local.z});
        SetLocalScale({_scale, _scale, _scale});
        size = screen / _scale;
    } else {
        const Rect p = _rectParent ? _rectParent->_rect : Rect(Vector2::Zero(), screen);
        const Vector2 anchorMin = p.Min() + Vector2::Scale(p.Size(), _anchorMin);
        const Vector2 anchorMax = p.Min() + Vector2::Scale(p.Size(), _anchorMax);
        const Vector2 reference = anchorMin + Vector2::Scale(anchorMax - anchorMin, _pivot);
        if (_hasLastReference)
            _anchoredPosition = Vector2(local.x, local.y) - _lastReference;
        else if (PositionStamp() != _anchoredStamp)
            _anchoredPosition = Vector2(local.x, local.y) - reference;
        _lastReference = reference;
        _hasLastReference = true;
        SetLocalPosition({reference.x + _anchoredPosition.x, reference.y + _anchoredPosition.y, local.z});
        _anchoredStamp = PositionStamp();
        size = Vector2::Scale(p.Size(), _anchorMax - _anchorMin) + _sizeDelta;
    }
    _rect = {Vector2::Scale(-_pivot, size), size};
    _key = CurrentKey();
    return !(_rect == before);
}

void RectTransform::Reflow() {
    if (Place())
        PlaceChildren();
}

void RectTransform::PlaceChildren() {
    for (Transform* child : Children())
        if (auto* rt = Reflect::Cast<RectTransform>(child); rt && rt->Place())
            rt->PlaceChildren();
}

void RectTransform::UpdateLayoutInChildren() {
    // A scale factor can change without a call that says so (a field set from data, a scaler's flag on an
    // inactive object), so the pass compares it.
    if (IsCurrent() && _canvasRoot && SafeScale(_canvas) != _scale)
        InvalidateAll();
    UpdateLayout();
    if (_subtreeKey == _key)
        return;
    RefreshChildren();
    _subtreeKey = _key;
}

void RectTransform::RefreshChildren() {
    for (Transform* child : Children())
        if (auto* rt = Reflect::Cast<RectTransform>(child)) {
            rt->UpdateLayout();
            rt->RefreshChildren();
        }
}

Canvas* RectTransform::GetCanvas() const {
    Refresh();
    return _canvas;
}

bool RectTransform::IsCanvasRoot() const {
    Refresh();
    return _canvasRoot;
}

Rect RectTransform::GetRect() const {
    Refresh();
    return _rect;
}

Vector2 RectTransform::LocalToScreen(Vector2 local) const {
    Refresh();
    return LocalToScreenCurrent(local);
}

Vector2 RectTransform::LocalToScreenCurrent(Vector2 local) const {
    // A current rect has current parents: they were placed before it, with the same key.
    if (_canvasRoot)
        return Vector2::Scale(ScreenSize(), _pivot) + local * _scale;
    const Vector3 position = LocalPosition();
    const Vector3 scale = LocalScale();
    Vector2 offset = Vector2::Scale(Vector2(scale.x, scale.y), local);
    // Turned about the pivot and seen flat on the canvas (a turn about x or y foreshortens); most rects never turn.
    const Quaternion rotation = LocalRotation();
    if (!(rotation == Quaternion::Identity()))
        offset = Vector2(rotation * Vector3(offset.x, offset.y, 0.0f));
    const Vector2 inParent = Vector2(position.x, position.y) + offset;
    return _rectParent ? _rectParent->LocalToScreenCurrent(inParent) : inParent;
}

void RectTransform::ScreenCorners(std::array<Vector2, 4>& corners) const {
    Refresh();
    corners[0] = LocalToScreenCurrent(_rect.Min());
    corners[1] = LocalToScreenCurrent(Vector2(_rect.XMin(), _rect.YMax()));
    corners[2] = LocalToScreenCurrent(_rect.Max());
    corners[3] = LocalToScreenCurrent(Vector2(_rect.XMax(), _rect.YMin()));
}

Rect RectTransform::ScreenRect() const {
    std::array<Vector2, 4> corners;
    ScreenCorners(corners);
    Vector2 min = corners[0], max = corners[0];
    for (const Vector2& c : corners) {
        min = Vector2::Min(min, c);
        max = Vector2::Max(max, c);
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

bool RectTransform::ScreenContains(Vector2 screenPoint) const {
    std::array<Vector2, 4> corners;
    ScreenCorners(corners);
    if (corners[0].x == corners[1].x && corners[0].y == corners[3].y)
        return ScreenRect().Contains(screenPoint);
    // A turned rectangle: the point in the frame of two of its edges.
    const Vector2 across = corners[3] - corners[0], up = corners[1] - corners[0], p = screenPoint - corners[0];
    const float det = across.x * up.y - across.y * up.x;
    if (det == 0.0f)
        return false;
    const float u = (p.x * up.y - p.y * up.x) / det, v = (across.x * p.y - across.y * p.x) / det;
    return u >= 0.0f && u < 1.0f && v >= 0.0f && v < 1.0f;
}

} // namespace Engine
