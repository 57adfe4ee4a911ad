// Bullet objects behind colliders and rigid bodies (only physics sources include this).
#pragma once

#include <cstdint>
#include <memory>

#include <btBulletDynamicsCommon.h>

#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector3.h"

namespace Engine {

class Collider;
class Rigidbody;

inline btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

struct ColliderProxy {
    Collider* collider = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    /// Stands in the world when the collider is not its rigid body's primary shape.
    btCollisionObject object;
    bool objectInWorld = false;
    /// The body that carries this collider's shape, if any.
    Rigidbody* primaryOf = nullptr;
    bool shapeDirty = true;
    Vector3 shapeScale{0, 0, 0};
    Vector3 lastPosition{1e30f, 0, 0};
    Quaternion lastRotation;
    /// The transform's `WorldPlacementStamp()` at the last sync that placed the object; while it stays and the
    /// shape is clean, a sync has nothing to do. `NoStamp` until the next sync places it.
    static constexpr std::uint64_t NoStamp = ~std::uint64_t{0};
    std::uint64_t syncedStamp = NoStamp;
};

struct RigidbodyProxy {
    RigidbodyProxy();
    Rigidbody* body = nullptr;
    btEmptyShape emptyShape;
    btRigidBody rigid;
    bool inWorld = false;
    Collider* primary = nullptr;
    /// Placement last written to or read from the transform; a different one means the game moved it.
    Vector3 lastPosition{1e30f, 0, 0};
    Quaternion lastRotation;
};

} // namespace Engine
