// Canvases and their drawing order.
#include "platform/engine/ui/canvas.h"

#include <algorithm>

#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/canvas_scaler.h"
#include "platform/engine/ui/rect_transform.h"

namespace Engine {
namespace {

// Tracks the enabled canvases and derives from them, on each request, the drawing order of the
// root ones. Enabling and disabling edit only the enabled list; the sorted list is rebuilt from it
// each time, and the layout pass walks that result. Creating, destroying or rescaling a canvas
// invalidates all rects.
struct CanvasRegistry {
    std::vector<Canvas*> enabled; // in enable order
    std::vector<Canvas*> sorted;
};

CanvasRegistry& Registry() {
    static CanvasRegistry r;
    return r;
}

// Only the enabled list needs clearing, since the sorted one is emptied before each use.
const int resetHook = Runtime::AddResetHook([] { Registry().enabled.clear(); });

} // namespace

const Reflect::Registrar Canvas::_registration = Reflect::Class<Canvas>("Engine::Canvas")
                                                     .Base<UIBehaviour>()
                                                     .Field("_sortingOrder", &Canvas::_sortingOrder)
                                                     .Field("_scaleFactor", &Canvas::_scaleFactor);

// Whether an object carries a canvas decides which rects are canvas roots, whatever the canvas's state.
Canvas::Canvas() {
    RectTransform::InvalidateAll();
}

Canvas::~Canvas() {
    RectTransform::InvalidateAll();
}

void Canvas::SetScaleFactor(float factor) {
    _scaleFactor = factor;
    RectTransform::InvalidateAll();
}

float Canvas::ScaleFactor() const {
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->GetEnabled())
        return scaler->ComputeScaleFactor();
    return _scaleFactor;
}

void Canvas::EngineEnable() {
    (void)resetHook;
    Registry().enabled.push_back(this);
}

void Canvas::EngineDisable() {
    std::erase(Registry().enabled, this);
}

const std::vector<Canvas*>& Canvas::RootCanvasesInDrawingOrder() {
    CanvasRegistry& r = Registry();
    r.sorted.clear();
    for (Canvas* c : r.enabled) {
        // A canvas whose transform is not a RectTransform is kept as a root; one with a
        // RectTransform must be a canvas root itself.
        auto* rt = Reflect::Cast<RectTransform>(c->GetTransform());
        if (!rt || rt->IsCanvasRoot())
            r.sorted.push_back(c);
    }
    // Insertion sort: stable like std::stable_sort, without its temporary buffer (this runs every frame).
    for (std::size_t i = 1; i < r.sorted.size(); ++i) {
        Canvas* c = r.sorted[i];
        std::size_t j = i;
        // The strict comparison keeps equal orders in enable order. With A(2), B(0), C(2) enabled
        // in that sequence, B moves ahead of A, then C stops behind A, giving B, A, C.
        for (; j > 0 && r.sorted[j - 1]->_sortingOrder > c->_sortingOrder; --j)
            r.sorted[j] = r.sorted[j - 1];
        r.sorted[j] = c;
    }
    return r.sorted;
}

void Canvas::UpdateLayouts() {
    for (Canvas* c : RootCanvasesInDrawingOrder())
        if (auto* rt = Reflect::Cast<RectTransform>(c->GetTransform()))
            rt->UpdateLayoutInChildren();
}

} // namespace Engine
