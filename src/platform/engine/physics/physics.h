// The physics facade: settings and overlap queries, the part of the physics world that game code may use.
// It forwards to the internal PhysicsWorld, which also holds what only the engine calls (membership of
// colliders and bodies, the fixed step, trigger pairs); keeping the two apart keeps Bullet out of game code.
#pragma once

#include <span>
#include <vector>

#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/physics/physics_settings.h"

namespace Engine {

class Collider;

class Physics {
public:
    static constexpr int AllLayers = -1;

    /// Applies gravity and the fixed step; `Runtime::Reset` restores the defaults.
    static void SetSettings(const PhysicsSettings& settings);
    static const PhysicsSettings& Settings();
    static void SetGravity(Vector3 gravity);
    static Vector3 Gravity() { return Settings().gravity; }

    /// Colliders on `layerMask` layers touching the box; fills at most `results.size()` and returns that count.
    /// Allocates nothing.
    static int OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                  Quaternion orientation = Quaternion::Identity(), int layerMask = AllLayers);
    static int OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results,
                                     int layerMask = AllLayers);
    /// Allocating forms: every collider found.
    static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                             Quaternion orientation = Quaternion::Identity(),
                                             int layerMask = AllLayers);
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = AllLayers);

    /// Brings every collider and kinematic body up to its transform (queries and steps do this themselves).
    static void SyncTransforms();
};

} // namespace Engine
