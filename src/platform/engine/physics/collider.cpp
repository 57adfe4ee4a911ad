// Colliders: registration with the physics world as they are enabled and disabled.
#include "platform/engine/physics/collider.h"

#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/physics/bullet_proxies.h"
#include "platform/engine/physics/detail/physics_world.h"
#include "platform/engine/physics/rigidbody.h"

namespace Engine {

// Connects a collider component to the physics world through a proxy made in the constructor,
// whose user pointer leads from the Bullet object back to the collider. Enabling, disabling and
// switching the trigger flag have `PhysicsWorld::Refresh` rebuild the membership of the whole
// object. Changes of shape or centre only mark the proxy, and the next sync picks them up.
const Reflect::Registrar Collider::_registration = Reflect::Class<Collider>("Engine::Collider")
                                                       .Base<Component>()
                                                       .Field("center", &Collider::_center)
                                                       .Field("isTrigger", &Collider::_isTrigger)
                                                       .Field("enabled", &Collider::_enabled);

Collider::Collider() : _proxy(std::make_unique<ColliderProxy>()) {
    _proxy->collider = this;
    _proxy->object.setUserPointer(this);
}

Collider::~Collider() {
    // The world's lists hold raw pointers into the proxy, so they must let go before the members
    // are destroyed.
    if (_proxy)
        PhysicsWorld::Forget(this);
}

void Collider::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    EnabledChanged();
}

void Collider::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger)
        return;
    _isTrigger = trigger;
    // Outside the world nothing needs updating: the refresh on enabling reads the flag afresh.
    if (InWorld())
        PhysicsWorld::Refresh(GetSceneObject());
}

void Collider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (_proxy)
        _proxy->shapeDirty = true;
}

Rigidbody* Collider::AttachedRigidbody() const {
    SceneObject* owner = GetSceneObject();
    return owner ? owner->GetComponentInParent<Rigidbody>() : nullptr;
}

void Collider::EngineEnable() {
    PhysicsWorld::Refresh(GetSceneObject());
}
void Collider::EngineDisable() {
    PhysicsWorld::Refresh(GetSceneObject());
}

void Collider::EngineDestroy() {
    // Forgetting a primary collider takes its body out of the world; the refresh puts a live body
    // back, with another live collider as primary if there is one.
    PhysicsWorld::Forget(this);
    PhysicsWorld::Refresh(GetSceneObject());
}

} // namespace Engine
