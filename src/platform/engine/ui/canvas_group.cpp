// Canvas groups and their combined effect on a subtree.
#include "platform/engine/ui/canvas_group.h"

#include "platform/engine/core/scene_object.h"

namespace Engine {
namespace {

/// Calls `visit` for each enabled group from `obj` upwards until one ignores its parents.
template <class F>
void ForEachGroup(const SceneObject* obj, F&& visit) {
    // The walk starts at the object itself, so its own groups count; a null object visits nothing
    // and leaves callers with their starting value.
    for (const SceneObject* o = obj; o; o = o->Parent()) {
        bool stop = false;
        for (Component* c : o->Components()) {
            auto* g = Reflect::Cast<CanvasGroup>(c);
            if (!g || !g->GetEnabled())
                continue;
            visit(*g);
            // Only noted here, not acted on: the group that ignores its parents still counts, and
            // so do the other groups on the same object. The walk ends before the parent.
            stop = stop || g->GetIgnoreParentGroups();
        }
        if (stop)
            return;
    }
}

} // namespace

const Reflect::Registrar CanvasGroup::_registration =
    Reflect::Class<CanvasGroup>("Engine::CanvasGroup")
        .Base<UIBehaviour>()
        .Field("_alpha", &CanvasGroup::_alpha)
        .Field("_interactable", &CanvasGroup::_interactable)
        .Field("_blocksRaycasts", &CanvasGroup::_blocksRaycasts)
        .Field("_ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);

// Alphas multiply up the chain: 0.5 on the object and 0.5 on its parent give 0.25, and no group at
// all gives 1.
float CanvasGroup::AlphaAt(const SceneObject* obj) {
    float alpha = 1.0f;
    ForEachGroup(obj, [&](const CanvasGroup& g) { alpha *= g._alpha; });
    return alpha;
}

// One non-interactable group in reach is enough for false; an interactable group further down
// cannot turn it back on unless it ignores its parents.
bool CanvasGroup::InteractableAt(const SceneObject* obj) {
    bool result = true;
    ForEachGroup(obj, [&](const CanvasGroup& g) { result = result && g._interactable; });
    return result;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject* obj) {
    bool result = true;
    ForEachGroup(obj, [&](const CanvasGroup& g) { result = result && g._blocksRaycasts; });
    return result;
}

} // namespace Engine
