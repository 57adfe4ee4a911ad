// The physics facade: each call forwards to the internal physics world.
#include "platform/engine/physics/physics.h"

#include "platform/engine/physics/detail/physics_world.h"

namespace Engine {

// Offers two forms of each overlap query over a single PhysicsWorld call per shape. The NonAlloc
// forms pass the caller's span and a null vector, while the allocating forms pass an empty span
// and a local vector. No state is kept here, so settings are read from and written to the world.
void Physics::SetSettings(const PhysicsSettings& settings) {
    PhysicsWorld::SetSettings(settings);
}
const PhysicsSettings& Physics::Settings() {
    return PhysicsWorld::Settings();
}

void Physics::SetGravity(Vector3 gravity) {
    // PhysicsWorld takes settings only as a whole, so a copy is edited to carry the timestep,
    // layer masks and trigger flag over unchanged.
    PhysicsSettings settings = Settings();
    settings.gravity = gravity;
    PhysicsWorld::SetSettings(settings);
}

int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Collider*> results,
                                Quaternion orientation, int layerMask) {
    return PhysicsWorld::OverlapBox(center, halfExtents, orientation, layerMask, results, nullptr);
}

int Physics::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Collider*> results, int layerMask) {
    return PhysicsWorld::OverlapSphere(center, radius, layerMask, results, nullptr);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask) {
    std::vector<Collider*> all;
    PhysicsWorld::OverlapBox(center, halfExtents, orientation, layerMask, {}, &all);
    return all;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask) {
    std::vector<Collider*> all;
    PhysicsWorld::OverlapSphere(center, radius, layerMask, {}, &all);
    return all;
}

void Physics::SyncTransforms() {
    PhysicsWorld::SyncTransforms();
}

} // namespace Engine
