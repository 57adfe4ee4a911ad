// The wake, enable, disable and destroy calls of components, in the engine's order.
#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

class Component;
class SceneObject;

class Lifecycle {
public:
    /// A subtree became active in the hierarchy (or was created active): wakes and enables its components,
    /// transforms first (UI rects are placed before any Awake reads them), then the rest sorted by (execution
    /// order, hierarchy order). Deferred while a `WakeBatch` is open.
    static void Activated(SceneObject* root);
    /// A subtree stopped being active: disables its components in hierarchy order and stops routines.
    static void Deactivated(SceneObject* root);
    /// A component was added to an active object.
    static void ComponentAdded(Component* component);

    /// Enable/disable calls of one component (a behaviour switching its `enabled` flag).
    static void Enable(Component* c);
    static void Disable(Component* c);

    /// The execution order of a component's type.
    static int OrderOf(const Component* c);
    static bool NeedsWake(const Component* c);

    /// Drops pending wakes (between tests).
    static void Reset();

private:
    friend class WakeBatch;
    static void Wake(std::vector<SceneObject*>& roots);
    static int _batchDepth;
};

/// While one lives, newly created or activated objects are not woken; when the last one closes,
/// everything pending wakes in one sorted pass (scene loads and instantiation).
class WakeBatch {
public:
    WakeBatch();
    ~WakeBatch();
    WakeBatch(const WakeBatch&) = delete;
    WakeBatch& operator=(const WakeBatch&) = delete;
};

} // namespace Engine
