// Rigid bodies.
#include "platform/engine/physics/rigidbody.h"

#include <algorithm>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/physics/bullet_proxies.h"
#include "platform/engine/physics/detail/physics_world.h"

namespace Engine {

// Pairs the component's stored settings with a Bullet body held in a proxy. Setters for stored
// settings end in Changed, which asks PhysicsWorld to refresh the scene object, while velocities
// and forces go straight to the Bullet body. Enabling, disabling and destroying decide when the
// world takes the body in or lets it go.
const Reflect::Registrar Rigidbody::_registration = Reflect::Class<Rigidbody>("Engine::Rigidbody")
                                                        .Base<Component>()
                                                        .Field("isKinematic", &Rigidbody::_isKinematic)
                                                        .Field("useGravity", &Rigidbody::_useGravity)
                                                        .Field("mass", &Rigidbody::_mass)
                                                        .Field("drag", &Rigidbody::_drag)
                                                        .Field("freezeRotation", &Rigidbody::_freezeRotation);

// The null motion state means Bullet has no callback through which to move a scene object.
RigidbodyProxy::RigidbodyProxy() : rigid(btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, &emptyShape)) {}

Rigidbody::Rigidbody() : _proxy(std::make_unique<RigidbodyProxy>()) {
    _proxy->body = this;
    _proxy->rigid.setUserPointer(nullptr);
}

Rigidbody::~Rigidbody() {
    // This runs before the proxy member is freed, so the world lets go while the Bullet body still
    // exists. Forget may already have run on disable or destroy, so it must accept repeat calls.
    if (_proxy)
        PhysicsWorld::Forget(this);
}

void Rigidbody::Changed() {
    // While disabled, only the field changes; EngineEnable refreshes later.
    if (IsEnabledInHierarchy())
        PhysicsWorld::Refresh(GetSceneObject());
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (_isKinematic == kinematic)
        return;
    _isKinematic = kinematic;
    if (kinematic) {
        // Clears old motion so it is not still stored when the body turns dynamic again.
        _proxy->rigid.setLinearVelocity(btVector3(0, 0, 0));
        _proxy->rigid.setAngularVelocity(btVector3(0, 0, 0));
    }
    Changed();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (_useGravity == useGravity)
        return;
    _useGravity = useGravity;
    Changed();
}

void Rigidbody::SetMass(float mass) {
    // The floor keeps the division by mass for impulses away from zero.
    _mass = std::max(mass, 1e-7f);
    Changed();
}

void Rigidbody::SetDrag(float drag) {
    _drag = std::max(drag, 0.0f);
    Changed();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    Changed();
}

Vector3 Rigidbody::Velocity() const {
    return FromBt(_proxy->rigid.getLinearVelocity());
}
void Rigidbody::SetVelocity(Vector3 velocity) {
    _proxy->rigid.setLinearVelocity(ToBt(velocity));
}
Vector3 Rigidbody::AngularVelocity() const {
    return FromBt(_proxy->rigid.getAngularVelocity());
}
void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    _proxy->rigid.setAngularVelocity(ToBt(velocity));
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (_isKinematic)
        return;
    btRigidBody& rigid = _proxy->rigid;
    // The first two modes build up force that Bullet applies in the next step; the last two change
    // velocity at once. With mass 2 and input 10, Force passes 10, Acceleration passes 20, Impulse
    // adds 5 to the velocity and VelocityChange adds 10.
    switch (mode) {
    case ForceMode::Force:
        rigid.applyCentralForce(ToBt(force));
        break;
    case ForceMode::Acceleration:
        rigid.applyCentralForce(ToBt(force * _mass));
        break;
    case ForceMode::Impulse:
        rigid.setLinearVelocity(rigid.getLinearVelocity() + ToBt(force / _mass));
        break;
    case ForceMode::VelocityChange:
        rigid.setLinearVelocity(rigid.getLinearVelocity() + ToBt(force));
        break;
    }
}

void Rigidbody::EngineEnable() {
    PhysicsWorld::Refresh(GetSceneObject());
}
void Rigidbody::EngineDisable() {
    // The body leaves first, then the refresh reconsiders the object's colliders without it.
    PhysicsWorld::Forget(this);
    PhysicsWorld::Refresh(GetSceneObject());
}
void Rigidbody::EngineDestroy() {
    PhysicsWorld::Forget(this);
}

} // namespace Engine
