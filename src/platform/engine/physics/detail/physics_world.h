// The one physics world: membership of colliders and bodies, the fixed step, trigger pairs and queries.
// Internal to the platform (a detail/ header): game code and the libraries use Physics, the colliders and Rigidbody.
#pragma once

#include <span>
#include <vector>

#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/physics/physics_settings.h"

namespace Engine {

class Collider;
class Rigidbody;
class SceneObject;

class PhysicsWorld {
public:
    /// Re-decides which Bullet objects of `owner` take part (its colliders and rigid body) and adds or
    /// removes them; called when a collider or body is enabled, disabled or reconfigured.
    static void Refresh(SceneObject* owner);
    /// Removes a collider or body that is going away.
    static void Forget(Collider* collider);
    static void Forget(Rigidbody* body);

    static void SetSettings(const PhysicsSettings& settings);
    static const PhysicsSettings& Settings();

    static void SyncTransforms();
    /// One fixed step: kinematic bodies and colliders follow their transforms, dynamic bodies are
    /// simulated and written back, then trigger enter and exit messages go out.
    static void Step(float dt);
    /// The frame's physics step, once per fixed step; nothing until the first collider or body starts the world.
    static void FixedStep();

    static int OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                          std::span<Collider*> results, std::vector<Collider*>* all);
    static int OverlapSphere(Vector3 center, float radius, int layerMask, std::span<Collider*> results,
                             std::vector<Collider*>* all);

    /// Creates the world on first use.
    static void EnsureStarted();
};

} // namespace Engine
