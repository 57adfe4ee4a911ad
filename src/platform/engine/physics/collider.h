// Colliders: the volumes physics detects, following their object's transform.
#pragma once

#include <memory>

#include "platform/engine/core/component.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector3.h"

class btCollisionShape;

namespace Engine {

class Rigidbody;
struct ColliderProxy;

class Collider : public Component {
public:
    ~Collider() override;

    bool GetEnabled() const { return _enabled; }
    /// A disabled collider leaves the world at once; its overlaps end (exit messages) at the next fixed step.
    void SetEnabled(bool enabled);
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    /// In the object's local space (scaled with it).
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);

    /// The rigid body on this object or the nearest parent that has one; null for a static collider.
    Rigidbody* AttachedRigidbody() const;
    /// True between enable and disable: the collider takes part in physics.
    bool InWorld() const { return IsEnabledInHierarchy(); }

    /// Builds the shape for a world scale (the object's lossy scale); the caller owns the result.
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vector3 lossyScale) const = 0;
    /// The Bullet side of this collider; owned by the collider.
    ColliderProxy* PhysicsProxy() const { return _proxy.get(); }

protected:
    Collider();

    void EngineEnable() override;
    void EngineDisable() override;
    void EngineDestroy() override;
    bool EngineEnabled() const override { return _enabled; }

    /// Something the shape depends on changed: it is rebuilt before the next use.
    void ShapeChanged();

    Vector3 _center;
    bool _isTrigger = false;
    bool _enabled = true;

private:
    friend class PhysicsWorld;
    static const Reflect::Registrar _registration;

    std::unique_ptr<ColliderProxy> _proxy;
};

} // namespace Engine
