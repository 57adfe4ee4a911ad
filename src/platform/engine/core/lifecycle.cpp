// Wake, enable, disable and destroy calls in the engine's order.
#include "platform/engine/core/lifecycle.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"

namespace Engine {
namespace {

// Collects the components that need waking, sorts them, then runs awake and enable on one
// component before going on to the next. While a `WakeBatch` is open, activations and added
// components only record their topmost root in `batchRoots`, and closing the outermost batch wakes
// them all in one sorted pass. Hooks may destroy or deactivate anything, so the lists hold `Ref`s
// and the state is checked again before each call.
struct PendingWake {
    Ref<Component> component;
    int order;
    bool placement;
};

std::vector<Ref<SceneObject>> batchRoots;

void Collect(SceneObject* root, std::vector<PendingWake>& out) {
    root->VisitHierarchy(false, [&](const SceneObject* o) {
        for (Component* c : o->Components())
            if (Lifecycle::NeedsWake(c))
                out.push_back(
                    PendingWake{Ref<Component>(c), Lifecycle::OrderOf(c), Reflect::Cast<Transform>(c) != nullptr});
        return true;
    });
}

} // namespace

int Lifecycle::_batchDepth = 0;

int Lifecycle::OrderOf(const Component* c) {
    return c->GetType().ExecutionOrder();
}

// A component that has awoken but is not enabled also counts, as after its object was deactivated
// and activated again; it then gets only the enable call.
bool Lifecycle::NeedsWake(const Component* c) {
    return !c->_awoken || (!c->_enabledInHierarchy && c->EngineEnabled());
}

void Lifecycle::Activated(SceneObject* root) {
    if (_batchDepth > 0) {
        // Recording the topmost root lets everything built in one tree share a single sort.
        batchRoots.emplace_back(root->GetTransform()->Root()->GetSceneObject());
        return;
    }
    std::vector<SceneObject*> roots{root};
    Wake(roots);
}

void Lifecycle::ComponentAdded(Component* component) {
    SceneObject* owner = component->GetSceneObject();
    if (_batchDepth > 0) {
        batchRoots.emplace_back(owner->GetTransform()->Root()->GetSceneObject());
        return;
    }
    // Set before the hook, so a wake started inside it does not run awake a second time. Unlike
    // `Wake`, this path runs awake on an inactive owner too; only the enable depends on activity.
    component->_awoken = true;
    component->EngineAwake();
    if (owner->ActiveInHierarchy() && component->EngineEnabled() && !component->_enabledInHierarchy &&
        !component->IsDestroying())
        Enable(component);
}

void Lifecycle::Wake(std::vector<SceneObject*>& roots) {
    std::vector<PendingWake> pending;
    for (SceneObject* root : roots)
        Collect(root, pending);
    // Transforms wake before every other component, whatever its order: a UI rect is placed by then, so an
    // Awake that reads a rect's position (or moves it) sees where the layout puts it. Hierarchy order keeps
    // parents ahead of their children.
    std::stable_sort(pending.begin(), pending.end(), [](const PendingWake& a, const PendingWake& b) {
        // Example: a Transform of order 0 and components of order 5 and -10 wake as Transform,
        // -10, 5. Equal orders keep their collected order.
        return a.placement != b.placement ? a.placement : a.order < b.order;
    });
    for (PendingWake& p : pending) {
        Component* c = p.component.Get();
        // An earlier hook in this pass may have destroyed, detached or deactivated it.
        if (!c || !c->GetSceneObject() || !c->GetSceneObject()->ActiveInHierarchy())
            continue;
        if (!c->_awoken) {
            c->_awoken = true;
            c->EngineAwake();
        }
        // Looked up again because its own awake may have destroyed it.
        c = p.component.Get();
        if (c && c->GetSceneObject() && c->GetSceneObject()->ActiveInHierarchy() && c->EngineEnabled() &&
            !c->_enabledInHierarchy && !c->IsDestroying())
            Enable(c);
    }
}

void Lifecycle::Deactivated(SceneObject* root) {
    std::vector<Ref<Component>> enabled;
    std::vector<Ref<Behaviour>> behaviours;
    root->VisitHierarchy(true, [&](const SceneObject* o) {
        for (Component* c : o->Components()) {
            if (c->_enabledInHierarchy)
                enabled.emplace_back(c);
            if (auto* b = Reflect::Cast<Behaviour>(c))
                behaviours.emplace_back(b);
        }
        return true;
    });
    // Routines stop before any disable hook runs, and for disabled behaviours as well.
    for (auto& b : behaviours)
        if (Behaviour* live = b.Get())
            RoutineScheduler::StopAll(live);
    // The flag is tested again because an earlier hook may already have disabled this one.
    for (auto& ref : enabled)
        if (Component* c = ref.Get(); c && c->_enabledInHierarchy)
            Disable(c);
}

void Lifecycle::Enable(Component* c) {
    // Set before the hook, so an `EnabledChanged` call from inside it does not enable twice.
    c->_enabledInHierarchy = true;
    c->EngineEnable();
}

void Lifecycle::Disable(Component* c) {
    c->_enabledInHierarchy = false;
    c->EngineDisable();
}

void Lifecycle::Reset() {
    batchRoots.clear();
    _batchDepth = 0;
}

WakeBatch::WakeBatch() {
    ++Lifecycle::_batchDepth;
}

WakeBatch::~WakeBatch() {
    if (--Lifecycle::_batchDepth > 0)
        return;
    std::vector<Ref<SceneObject>> refs;
    // Emptied before the hooks run, so a batch opened by a hook starts with its own list.
    refs.swap(batchRoots);
    std::vector<SceneObject*> roots;
    for (auto& r : refs) {
        SceneObject* o = r.Get();
        // Drops dead, inactive and repeated roots: A, A, B, A becomes A, B. The look at the last
        // entry spares the search when one root repeats in a row.
        if (o && o->ActiveInHierarchy() && (roots.empty() || roots.back() != o) &&
            std::find(roots.begin(), roots.end(), o) == roots.end())
            roots.push_back(o);
    }
    // The callbacks guard themselves; this is for the engine's own failures (memory), which must not reach the
    // destructor's caller as a terminate.
    try {
        Lifecycle::Wake(roots);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("The wake of new objects failed: ") + e.what());
    }
}

} // namespace Engine
