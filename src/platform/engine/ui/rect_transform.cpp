// Rectangles of UI objects from their anchors, pivot, anchored position and size.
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

} // namespace

const Reflect::Registrar RectTransform::_registration =
    Reflect::Class<RectTransform>("Engine::RectTransform")
        .Base<Transform>()
        .Field("_anchorMin", &RectTransform::_anchorMin)
        .Field("_anchorMax", &RectTransform::_anchorMax)
        .Field("_pivot", &RectTransform::_pivot)
        .Field("_anchoredPosition", &RectTransform::_anchoredPosition)
        .Field("_sizeDelta", &RectTransform::_sizeDelta);

void RectTransform::Stretch() {
    UpdateLayout();
    _anchorMin = Vector2::Zero();
    _anchorMax = Vector2::One();
    _anchoredPosition = Vector2::Zero();
    _sizeDelta = Vector2::Zero();
    _hasLastReference = false;
    UpdateLayout();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    UpdateLayout();
    _anchorMin = v;
    UpdateLayout();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    UpdateLayout();
    _anchorMax = v;
    UpdateLayout();
}

void RectTransform::SetPivot(Vector2 v) {
    UpdateLayout();
    _pivot = v;
    UpdateLayout();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    UpdateLayout();
    _sizeDelta = v;
    UpdateLayout();
}

Vector2 RectTransform::AnchoredPosition() const {
    // Look-ups keep the two positions in step; the object itself is engine-owned and never truly const.
    const_cast<RectTransform*>(this)->UpdateLayout();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    UpdateLayout();
    _anchoredPosition = v;
    _hasLastReference = false;
    UpdateLayout();
}

void RectTransform::UpdateLayout() {
    // The parents first: world positions read through them.
    if (auto* parent = dynamic_cast<RectTransform*>(Parent()))
        parent->UpdateLayout();
    Relayout();
}

void RectTransform::Relayout() {
    const Vector3 local = LocalPosition();
    if (IsCanvasRoot()) {
        const float scale = SafeScale(GetCanvas());
        const Vector2 pivot = Vector2::Scale(ScreenSize(), _pivot);
        SetLocalPosition({pivot.x, pivot.y, local.z});
        SetLocalScale({scale, scale, scale});
        return;
    }
    const Vector2 reference = AnchorReference();
    if (_hasLastReference)
        _anchoredPosition = Vector2(local.x, local.y) - _lastReference;
    _lastReference = reference;
    _hasLastReference = true;
    SetLocalPosition({reference.x + _anchoredPosition.x, reference.y + _anchoredPosition.y, local.z});
}

void RectTransform::UpdateLayoutInChildren() {
    UpdateLayout();
    RelayoutChildren();
}

void RectTransform::RelayoutChildren() {
    for (Transform* child : Children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) {
            rt->Relayout();
            rt->RelayoutChildren();
        }
}

Canvas* RectTransform::GetCanvas() const {
    Canvas* top = nullptr;
    for (const Transform* t = this; t; t = t->Parent())
        if (Canvas* c = t->GetSceneObject()->GetComponent<Canvas>())
            top = c;
    return top;
}

bool RectTransform::IsCanvasRoot() const {
    Canvas* c = GetSceneObject()->GetComponent<Canvas>();
    return c && c == GetCanvas();
}

Rect RectTransform::GetRect() const {
    Vector2 size;
    if (IsCanvasRoot()) {
        size = ScreenSize() / SafeScale(GetCanvas());
    } else {
        const RectTransform* parent = dynamic_cast<const RectTransform*>(Parent());
        Rect p = parent ? parent->GetRect() : Rect(Vector2::Zero(), ScreenSize());
        Vector2 span = Vector2::Scale(p.Size(), _anchorMax - _anchorMin);
        size = span + _sizeDelta;
    }
    return {Vector2::Scale(-_pivot, size), size};
}

Vector2 RectTransform::AnchorReference() const {
    const auto* parent = dynamic_cast<const RectTransform*>(Parent());
    Rect p = parent ? parent->GetRect() : Rect(Vector2::Zero(), ScreenSize());
    Vector2 anchorMin = p.Min() + Vector2::Scale(p.Size(), _anchorMin);
    Vector2 anchorMax = p.Min() + Vector2::Scale(p.Size(), _anchorMax);
    return anchorMin + Vector2::Scale(anchorMax - anchorMin, _pivot);
}

Vector2 RectTransform::PivotInParent(const RectTransform*& parent) const {
    parent = dynamic_cast<const RectTransform*>(Parent());
    return AnchorReference() + AnchoredPosition();
}

Vector2 RectTransform::LocalToScreen(Vector2 local) const {
    if (IsCanvasRoot())
        return Vector2::Scale(ScreenSize(), _pivot) + local * SafeScale(GetCanvas());
    const RectTransform* parent = nullptr;
    Vector2 inParent = PivotInParent(parent) + Vector2::Scale(Vector2(LocalScale().x, LocalScale().y), local);
    return parent ? parent->LocalToScreen(inParent) : inParent;
}

Rect RectTransform::ScreenRect() const {
    Rect r = GetRect();
    Vector2 a = LocalToScreen(r.Min());
    Vector2 b = LocalToScreen(r.Max());
    return Rect::MinMaxRect(a.x, a.y, b.x, b.y).Normalized();
}

} // namespace Engine
