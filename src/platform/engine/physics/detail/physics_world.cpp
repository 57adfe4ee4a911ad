// The physics world on Bullet: membership, fixed step, trigger pairs and overlap queries.
//
// Index of this file (search for "[SECTION]"):
//   Bullet adapters: collider look-up, the layer filter, contact callbacks
//   The world: trigger pairs, trigger events, the Bullet objects
//   Start-up and settings
//   Following the transforms: colliders, bodies, writing simulated bodies back
//   Trigger messages
//   Membership: refresh and forget
//   Syncing with the transforms and the fixed step
//   Overlap queries
#include "platform/engine/physics/detail/physics_world.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/physics/bullet_proxies.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/rigidbody.h"

namespace Engine {
namespace {

// [SECTION] Bullet adapters: collider look-up, the layer filter, contact callbacks

Collider* ColliderOf(const btCollisionObject* object) {
    return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

bool HasBody(const btCollisionObject* object) {
    if (!object->isStaticObject())
        return true;
    Collider* c = ColliderOf(object);
    return c && c->AttachedRigidbody() != nullptr;
}

int LayerOf(const Collider* c) {
    return c->GetSceneObject()->GetLayer();
}

/// Broadphase pairs only where a message or a response can come of them: layers that collide, and at
/// least one side with a rigid body.
struct LayerFilter : btOverlapFilterCallback {
    // Points at the world's own settings, so a new layer matrix applies from the next filter call
    // without relinking.
    const PhysicsSettings* settings = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = static_cast<btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(p1->m_clientObject);
        if (!HasBody(a) && !HasBody(b))
            return false;
        Collider* ca = ColliderOf(a);
        Collider* cb = ColliderOf(b);
        // A body without colliders has no layer to look up, so its pairs pass here and are dropped
        // in `NearCallback`.
        if (ca && cb && !settings->LayersCollide(LayerOf(ca), LayerOf(cb)))
            return false;
        return true;
    }
};

/// Pairs with a trigger never collide physically; their overlap is tested in the trigger pass.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    Collider* ca = ColliderOf(a);
    Collider* cb = ColliderOf(b);
    if ((ca && ca->IsTrigger()) || (cb && cb->IsTrigger()))
        return;
    // A missing collider means a body with the empty shape, which has nothing to touch.
    if (!ca || !cb)
        return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Receives the contact points of one pair test and reduces them to a yes or no.
struct TouchTest : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet also reports the closest points of shapes that are near but apart (within their margins and
        // the contact threshold); only points that overlap are a touch.
        if (point.getDistance() <= 0)
            touching = true;
        return 0;
    }
};

// Gathers the colliders that overlap a probe, each of them once, although one collider can report
// several contact points. They go into `all` if it is set, otherwise into the fixed span
// `results`.
struct QueryCallback : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self = nullptr;
    int layerMask = -1;
    bool hitTriggers = true;
    std::span<Collider*> results;
    std::vector<Collider*>* all = nullptr;
    int count = 0;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        Collider* c = ColliderOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (!c)
            return false;
        if (!hitTriggers && c->IsTrigger())
            return false;
        // The unsigned cast makes the shift fill with zeros. Mask 8 lets only layer 3 through,
        // since 8 >> 3 is 1; mask -1 lets through layers 0 to 31.
        return (static_cast<unsigned>(layerMask) >> LayerOf(c)) & 1u;
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (point.getDistance() > 0)
            return 0; // near, not overlapping (see TouchTest)
        // The probe may come in either slot, so the other object is whichever one is not `self`.
        const btCollisionObject* other =
            w0->getCollisionObject() == self ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = ColliderOf(other);
        if (!c)
            return 0;
        if (all) {
            if (std::find(all->begin(), all->end(), c) == all->end())
                all->push_back(c);
            return 0;
        }
        for (int i = 0; i < count; ++i)
            if (results[static_cast<std::size_t>(i)] == c)
                return 0;
        // Hits beyond the span are neither stored nor counted: six overlaps with room for four
        // give a count of 4.
        if (count < static_cast<int>(results.size()))
            results[static_cast<std::size_t>(count++)] = c;
        return 0;
    }
};

// [SECTION] The world: trigger pairs, trigger events, the Bullet objects

struct TriggerPair {
    // The ids are kept beside the references, so a pair still sorts and compares correctly after
    // one of its colliders is gone. `TriggerPass` puts the smaller id first.
    int idA;
    int idB;
    Ref<Collider> a;
    Ref<Collider> b;
    bool operator<(const TriggerPair& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
    bool SameAs(const TriggerPair& o) const { return idA == o.idA && idB == o.idB; }
};

// One message to deliver, an exit when `enter` is false. It holds references because an earlier
// handler may destroy either collider before its turn.
struct TriggerEvent {
    bool enter;
    Ref<Collider> a;
    Ref<Collider> b;
};

struct World {
    PhysicsSettings settings;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Built from the addresses of the four objects above, so it has to be declared after them:
    // members are constructed in order and destroyed in reverse.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    LayerFilter filter;
    std::vector<ColliderProxy*> colliders;
    std::vector<RigidbodyProxy*> bodies;
    // The touching pairs of the last trigger pass, sorted; comparing them with `current` yields
    // the enter and exit events.
    std::vector<TriggerPair> previous;
    std::vector<TriggerPair> current;
    std::vector<TriggerEvent> events;
    std::vector<Ref<Behaviour>> receivers;

    World() {
        filter.settings = &settings;
        world.getPairCache()->setOverlapFilterCallback(&filter);
        dispatcher.setNearCallback(&NearCallback);
        world.setForceUpdateAllAabbs(false);
        world.setGravity(ToBt(settings.gravity));
        previous.reserve(64);
        current.reserve(64);
        events.reserve(64);
        receivers.reserve(16);
    }
};

std::unique_ptr<World> worldInstance;

// Starts the world on first use. `FixedStep` and both `Forget` functions test `worldInstance`
// instead, so stepping or tearing down never creates a world.
World& W() {
    PhysicsWorld::EnsureStarted();
    return *worldInstance;
}

// The object's body only if it may take part now: active, not being destroyed and with a proxy.
// `owner` must not be null.
Rigidbody* LiveBody(SceneObject* owner) {
    auto* body = owner->GetComponent<Rigidbody>();
    return body && owner->ActiveInHierarchy() && !body->IsDestroying() && body->PhysicsProxy() ? body : nullptr;
}

void RemoveFromList(std::vector<ColliderProxy*>& list, ColliderProxy* p) {
    list.erase(std::remove(list.begin(), list.end(), p), list.end());
}

} // namespace

// [SECTION] Start-up and settings

void PhysicsWorld::FixedStep() {
    if (worldInstance)
        Step(Time::FixedDeltaTime());
}

void PhysicsWorld::EnsureStarted() {
    if (worldInstance)
        return;
    worldInstance = std::make_unique<World>();
    // Added once, together with the world, which is why the hook can use `worldInstance` untested.
    // Dropping the old pairs keeps overlaps from before a reset from sending exits after it. The
    // collider and body lists stay, as `Refresh` and `Forget` maintain them.
    Runtime::AddResetHook([] {
        World& w = *worldInstance;
        w.previous.clear();
        w.current.clear();
        w.events.clear();
        w.receivers.clear();
        SetSettings(PhysicsSettings{});
    });
}

void PhysicsWorld::SetSettings(const PhysicsSettings& settings) {
    World& w = W();
    w.settings = settings;
    w.world.setGravity(ToBt(settings.gravity));
    // Each Bullet body keeps its own gravity, so those already registered are given the new value;
    // bodies that ignore gravity are left alone.
    for (RigidbodyProxy* p : w.bodies)
        if (p->body->UseGravity())
            p->rigid.setGravity(ToBt(settings.gravity));
    // `FixedStep` reads its step length back from `Time`, so the setting takes effect through
    // there.
    Time::SetFixedDeltaTime(settings.fixedTimestep);
    // Cached broadphase pairs may no longer be allowed by the new matrix.
    w.broadphase.resetPool(&w.dispatcher);
}

const PhysicsSettings& PhysicsWorld::Settings() {
    return W().settings;
}

namespace {

// [SECTION] Following the transforms: colliders, bodies, writing simulated bodies back

/// The placement a collider's shape stands at: its centre carried through the transform.
void ColliderPlacement(const Collider* c, Vector3& position, Quaternion& rotation) {
    Transform* t = c->GetTransform();
    rotation = t->Rotation();
    position = t->TransformPoint(c->Center());
}

// Only answers whether a rebuild is due; `SyncCollider` does the work. Scales are compared
// exactly, so even a tiny change counts.
bool RebuildShapeIfNeeded(ColliderProxy& p, Vector3 scale) {
    if (!p.shapeDirty && p.shape && scale.x == p.shapeScale.x && scale.y == p.shapeScale.y && scale.z == p.shapeScale.z)
        return false;
    return true;
}

// Carries the body's settings and its primary collider's shape over to the Bullet body. It has to
// run again whenever either of them changes.
void UpdateMass(RigidbodyProxy& p) {
    Rigidbody* body = p.body;
    // A Bullet body needs some shape even without colliders. The primary's shape must be built by
    // now, which holds because `Refresh` syncs the collider first.
    btCollisionShape* shape = p.primary ? p.primary->PhysicsProxy()->shape.get() : &p.emptyShape;
    if (p.rigid.getCollisionShape() != shape)
        p.rigid.setCollisionShape(shape);
    // Clears the three flags managed here and keeps the rest, so a body that stops being kinematic
    // or a trigger retains no trace of it.
    int flags =
        p.rigid.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (body->IsKinematic()) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        p.rigid.setMassProps(0, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        // Without a collider the inertia stays zero, which Bullet takes as no rotation from
        // torque.
        if (p.primary)
            shape->calculateLocalInertia(body->Mass(), inertia);
        p.rigid.setMassProps(body->Mass(), inertia);
    }
    if (p.primary && p.primary->IsTrigger())
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // Must follow `setMassProps`, which marks a body of zero mass as static; writing the flags
    // afterwards leaves a kinematic body kinematic only.
    p.rigid.setCollisionFlags(flags);
    // Keeps Bullet from putting the body to sleep when it comes to rest.
    p.rigid.setActivationState(DISABLE_DEACTIVATION);
    p.rigid.setDamping(body->Drag(), 0.05f);
    p.rigid.setAngularFactor(body->FreezeRotation() ? 0.0f : 1.0f);
    // With the flag set, Bullet does not apply the world's gravity when the body is added or when
    // that gravity changes. It must therefore be right before `addRigidBody`.
    if (body->UseGravity())
        p.rigid.setFlags(p.rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    else
        p.rigid.setFlags(p.rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    p.rigid.updateInertiaTensor();
}

/// Brings a collider's shape up to its scale and its stand-in object up to its placement.
void SyncCollider(World& w, ColliderProxy& p) {
    Transform* t = p.collider->GetTransform();
    // Static colliders are most of them: neither they nor their parents moved, and the shape is as it was.
    const std::uint64_t stamp = t->WorldPlacementStamp();
    if (stamp == p.syncedStamp && !p.shapeDirty)
        return;
    Vector3 scale = t->LossyScale();
    if (RebuildShapeIfNeeded(p, scale)) {
        p.shape = p.collider->BuildShape(scale);
        p.shapeScale = scale;
        p.shapeDirty = false;
        p.object.setCollisionShape(p.shape.get());
        // For a primary collider the new shape also belongs to the body, whose inertia and bounds
        // depend on it.
        if (p.primaryOf) {
            RigidbodyProxy& bp = *p.primaryOf->PhysicsProxy();
            UpdateMass(bp);
            if (bp.inWorld)
                w.world.updateSingleAabb(&bp.rigid);
        }
        // No real placement equals this marker, so the comparison below fails and the bounds are
        // refreshed for the new shape even if nothing moved.
        p.lastPosition = Vector3(1e30f, 0, 0);
    }
    // A primary collider leaves here, since its body carries the placement. Its stamp is not
    // stored, so its scale is checked on each sync.
    if (!p.objectInWorld)
        return;
    p.syncedStamp = stamp;
    Vector3 position;
    Quaternion rotation;
    ColliderPlacement(p.collider, position, rotation);
    if (position == p.lastPosition && rotation.x == p.lastRotation.x && rotation.y == p.lastRotation.y &&
        rotation.z == p.lastRotation.z && rotation.w == p.lastRotation.w)
        return;
    p.lastPosition = position;
    p.lastRotation = rotation;
    btTransform placement(ToBt(rotation), ToBt(position));
    p.object.setWorldTransform(placement);
    p.object.setInterpolationWorldTransform(placement);
    w.world.updateSingleAabb(&p.object);
}

/// Where a body stands given its transform (the primary collider's centre carried along).
btTransform BodyPlacement(RigidbodyProxy& p, Vector3& position, Quaternion& rotation) {
    Transform* t = p.body->GetTransform();
    position = t->Position();
    rotation = t->Rotation();
    // Bullet puts a body's centre of mass at its origin, so the origin goes to the centre of the
    // primary shape rather than to the object's pivot.
    Vector3 shapeAt = p.primary ? t->TransformPoint(p.primary->Center()) : position;
    return btTransform(ToBt(rotation), ToBt(shapeAt));
}

void SyncBody(World& w, RigidbodyProxy& p) {
    if (!p.inWorld)
        return;
    Vector3 position;
    Quaternion rotation;
    btTransform placement = BodyPlacement(p, position, rotation);
    // `WriteBack` records what the simulation wrote, so a difference here means that something
    // else moved the object. Only then is a dynamic body placed anew; otherwise Bullet's own
    // result stands.
    bool moved = !(position == p.lastPosition) || rotation.x != p.lastRotation.x || rotation.y != p.lastRotation.y ||
                 rotation.z != p.lastRotation.z || rotation.w != p.lastRotation.w;
    if (!p.body->IsKinematic() && !moved)
        return;
    p.lastPosition = position;
    p.lastRotation = rotation;
    p.rigid.setWorldTransform(placement);
    // A kinematic body keeps its old interpolation transform, because Bullet derives its velocity
    // from the distance between the two. For a dynamic body both are set, so a jump is not taken
    // for motion.
    if (!p.body->IsKinematic())
        p.rigid.setInterpolationWorldTransform(placement);
    w.world.updateSingleAabb(&p.rigid);
}

void WriteBack(RigidbodyProxy& p) {
    if (!p.inWorld || p.body->IsKinematic())
        return;
    Transform* t = p.body->GetTransform();
    const btTransform& placement = p.rigid.getWorldTransform();
    Quaternion rotation = FromBt(placement.getRotation());
    Vector3 shapeAt = FromBt(placement.getOrigin());
    // Undoes the shift made in `BodyPlacement`: with centre (0, 1, 0), scale 2 and no rotation, a
    // shape at y = 5 puts the object at y = 3.
    Vector3 offset = p.primary ? rotation * Vector3::Scale(t->LossyScale(), p.primary->Center()) : Vector3::Zero();
    t->SetPositionAndRotation(shapeAt - offset, rotation);
    // Read back from the transform instead of reusing the computed values: rounding on the way
    // through a parent would otherwise look like a move at the next sync.
    p.lastPosition = t->Position();
    p.lastRotation = t->Rotation();
}

// [SECTION] Trigger messages

void Dispatch(World& w, const TriggerEvent& e) {
    Collider* a = e.a.Get();
    Collider* b = e.b.Get();
    if (!a || !b)
        return;
    auto send = [&](Collider* self, Collider* other) {
        SceneObject* owner = self->GetSceneObject();
        if (!owner || !owner->ActiveInHierarchy())
            return;
        // The receivers are copied first, since a handler may add or remove components while the
        // messages go out.
        w.receivers.clear();
        for (Component* c : owner->Components())
            if (auto* behaviour = Reflect::Cast<Behaviour>(c))
                w.receivers.emplace_back(behaviour);
        for (std::size_t i = 0; i < w.receivers.size(); ++i) {
            Behaviour* behaviour = w.receivers[i].Get();
            // The other collider is looked up again before each call, because the previous handler
            // may have destroyed it; the remaining receivers are then skipped.
            Collider* live = e.a.Get() == self ? e.b.Get() : e.a.Get();
            if (!behaviour || behaviour->IsDestroying() || !live || live != other)
                continue;
            if (e.enter)
                behaviour->RunCallback("OnTriggerEnter", [&] { behaviour->OnTriggerEnter(other); });
            else
                behaviour->RunCallback("OnTriggerExit", [&] { behaviour->OnTriggerExit(other); });
        }
    };
    // `a` has the smaller instance id and hears first; `b` is told only if both colliders outlive
    // those handlers.
    send(a, b);
    if (e.a.Get() && e.b.Get())
        send(b, a);
}

bool StillInWorld(const Ref<Collider>& collider) {
    const Collider* c = collider.Get();
    return c && c->InWorld() && !c->IsDestroying();
}

void TriggerPass(World& w) {
    // Collects the pairs that touch now, compares them with those of the last pass and sends an
    // enter or exit for each difference.
    w.current.clear();
    btOverlappingPairCache* cache = w.world.getPairCache();
    const int n = cache->getNumOverlappingPairs();
    btBroadphasePair* pairs = n > 0 ? cache->getOverlappingPairArrayPtr() : nullptr;
    for (int i = 0; i < n; ++i) {
        auto* oa = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        auto* ob = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        Collider* ca = ColliderOf(oa);
        Collider* cb = ColliderOf(ob);
        if (!ca || !cb || (!ca->IsTrigger() && !cb->IsTrigger()))
            continue;
        if (!HasBody(oa) && !HasBody(ob))
            continue;
        // Tested again although the broadphase filter did so, as a cached pair may date from
        // earlier settings.
        if (!w.settings.LayersCollide(LayerOf(ca), LayerOf(cb)))
            continue;
        TouchTest touch;
        // The broadphase only knows that bounding boxes overlap; this tests the actual shapes.
        w.world.contactPairTest(oa, ob, touch);
        if (!touch.touching)
            continue;
        int ia = ca->GetInstanceID();
        int ib = cb->GetInstanceID();
        // The smaller id goes first, so a pair has the same key whichever way round the broadphase
        // lists it: ids 12 and 7 are stored as (7, 12).
        if (ia < ib)
            w.current.push_back(TriggerPair{ia, ib, Ref<Collider>(ca), Ref<Collider>(cb)});
        else
            w.current.push_back(TriggerPair{ib, ia, Ref<Collider>(cb), Ref<Collider>(ca)});
    }
    std::sort(w.current.begin(), w.current.end());
    w.events.clear();
    std::size_t i = 0, j = 0;
    // Merges two sorted lists; `previous` is sorted because it was `current` last time. From
    // (1,2), (3,4) to (3,4), (5,6) this gives an exit for (1,2), nothing for (3,4) and an enter
    // for (5,6).
    while (i < w.previous.size() || j < w.current.size()) {
        if (j == w.current.size() || (i < w.previous.size() && w.previous[i] < w.current[j])) {
            // Only colliders that moved apart send exits: one that was disabled, deactivated or destroyed inside
            // the trigger leaves without a message (level objects rely on it).
            if (StillInWorld(w.previous[i].a) && StillInWorld(w.previous[i].b))
                w.events.push_back(TriggerEvent{false, w.previous[i].a, w.previous[i].b});
            ++i;
        } else if (i == w.previous.size() || w.current[j] < w.previous[i]) {
            w.events.push_back(TriggerEvent{true, w.current[j].a, w.current[j].b});
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
    std::swap(w.previous, w.current);
    // Handlers may enable, disable or destroy colliders; the pairs above are already settled.
    for (std::size_t k = 0; k < w.events.size(); ++k)
        Dispatch(w, w.events[k]);
}

} // namespace

// [SECTION] Membership: refresh and forget

void PhysicsWorld::Refresh(SceneObject* owner) {
    if (!owner)
        return;
    World& w = W();
    Rigidbody* body = LiveBody(owner);
    // Everything on the object is taken out first and whatever is live is added back below.
    // Repeated calls thus leave no double entries, and each kind of change takes the same path.
    for (Component* c : owner->Components()) {
        auto* collider = Reflect::Cast<Collider>(c);
        if (!collider || !collider->PhysicsProxy())
            continue;
        ColliderProxy& p = *collider->PhysicsProxy();
        // The transform may not have moved, so without this the next sync would skip placing the
        // object.
        p.syncedStamp = ColliderProxy::NoStamp;
        if (p.objectInWorld) {
            w.world.removeCollisionObject(&p.object);
            p.objectInWorld = false;
        }
        p.primaryOf = nullptr;
        RemoveFromList(w.colliders, &p);
    }
    // Fetched without the tests of `LiveBody`, because a body that is inactive or being destroyed
    // has to leave the world too.
    auto* ownBody = owner->GetComponent<Rigidbody>();
    if (ownBody && ownBody->PhysicsProxy()) {
        RigidbodyProxy& bp = *ownBody->PhysicsProxy();
        if (bp.inWorld) {
            w.world.removeRigidBody(&bp.rigid);
            bp.inWorld = false;
        }
        bp.primary = nullptr;
        w.bodies.erase(std::remove(w.bodies.begin(), w.bodies.end(), &bp), w.bodies.end());
    }
    for (Component* c : owner->Components()) {
        auto* collider = Reflect::Cast<Collider>(c);
        if (!collider || !collider->PhysicsProxy() || !collider->InWorld() || collider->IsDestroying())
            continue;
        ColliderProxy& p = *collider->PhysicsProxy();
        w.colliders.push_back(&p);
        // The first live collider in component order lends its shape to the body. The others enter
        // the world as separate static objects that follow their transforms.
        if (body && !body->PhysicsProxy()->primary) {
            body->PhysicsProxy()->primary = collider;
            p.primaryOf = body;
            SyncCollider(w, p);
            continue;
        }
        // Builds the shape, which Bullet needs for the bounds when the object is added. Placing
        // waits for the second sync, once `objectInWorld` is set.
        SyncCollider(w, p);
        p.object.setUserPointer(collider);
        p.object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                   (collider->IsTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        // Counts as inactive for Bullet, so its regular bounds update passes the object by.
        p.object.setActivationState(ISLAND_SLEEPING);
        p.lastPosition = Vector3(1e30f, 0, 0);
        p.objectInWorld = true;
        w.world.addCollisionObject(&p.object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        SyncCollider(w, p);
    }
    if (body) {
        RigidbodyProxy& bp = *body->PhysicsProxy();
        UpdateMass(bp);
        bp.rigid.setUserPointer(bp.primary);
        bp.lastPosition = Vector3(1e30f, 0, 0);
        Vector3 position;
        Quaternion rotation;
        btTransform placement = BodyPlacement(bp, position, rotation);
        // Placed before it is added, so the broadphase starts with the right bounds.
        bp.rigid.setWorldTransform(placement);
        bp.rigid.setInterpolationWorldTransform(placement);
        bp.lastPosition = position;
        bp.lastRotation = rotation;
        w.world.addRigidBody(&bp.rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        // Also set for a body without gravity: the flag only blocks new values, and an older one
        // would otherwise keep pulling.
        if (body->UseGravity())
            bp.rigid.setGravity(ToBt(w.settings.gravity));
        else
            bp.rigid.setGravity(btVector3(0, 0, 0));
        bp.inWorld = true;
        w.bodies.push_back(&bp);
    }
}

void PhysicsWorld::Forget(Collider* collider) {
    if (!worldInstance || !collider->PhysicsProxy())
        return;
    World& w = *worldInstance;
    ColliderProxy& p = *collider->PhysicsProxy();
    if (p.objectInWorld) {
        w.world.removeCollisionObject(&p.object);
        p.objectInWorld = false;
    }
    RemoveFromList(w.colliders, &p);
    // The body's shape is owned by this collider and may soon be freed, so the body leaves the
    // world and falls back to its empty shape. Its entry in `bodies` stays, and syncing passes
    // over it while `inWorld` is false.
    if (p.primaryOf && p.primaryOf->PhysicsProxy()) {
        RigidbodyProxy& bp = *p.primaryOf->PhysicsProxy();
        if (bp.inWorld)
            w.world.removeRigidBody(&bp.rigid);
        bp.inWorld = false;
        bp.primary = nullptr;
        bp.rigid.setCollisionShape(&bp.emptyShape);
        p.primaryOf = nullptr;
    }
}

void PhysicsWorld::Forget(Rigidbody* body) {
    if (!worldInstance || !body->PhysicsProxy())
        return;
    World& w = *worldInstance;
    RigidbodyProxy& bp = *body->PhysicsProxy();
    if (bp.inWorld)
        w.world.removeRigidBody(&bp.rigid);
    bp.inWorld = false;
    // Unlinked so that a later shape rebuild does not reach for this body. The collider has no
    // object in the world until its owner is refreshed.
    if (bp.primary && bp.primary->PhysicsProxy())
        bp.primary->PhysicsProxy()->primaryOf = nullptr;
    bp.primary = nullptr;
    w.bodies.erase(std::remove(w.bodies.begin(), w.bodies.end(), &bp), w.bodies.end());
}

// [SECTION] Syncing with the transforms and the fixed step

void PhysicsWorld::SyncTransforms() {
    World& w = W();
    // Colliders go first, since rebuilding a primary shape also updates its body.
    for (ColliderProxy* p : w.colliders)
        SyncCollider(w, *p);
    for (RigidbodyProxy* p : w.bodies)
        SyncBody(w, *p);
}

void PhysicsWorld::Step(float dt) {
    World& w = W();
    SyncTransforms();
    // With zero substeps Bullet makes a single step of exactly `dt`. When `dt` is zero nothing is
    // simulated, but transforms and triggers are still brought up to date.
    if (dt > 0.0f)
        w.world.stepSimulation(dt, 0, dt);
    for (RigidbodyProxy* p : w.bodies)
        WriteBack(*p);
    // Colliders on children of moved bodies follow before triggers are tested.
    for (ColliderProxy* p : w.colliders)
        SyncCollider(w, *p);
    // Bounds and pairs are renewed after the move, so triggers are judged by where things ended
    // up, not by where the step began.
    w.world.updateAabbs();
    w.broadphase.calculateOverlappingPairs(&w.dispatcher);
    // Comes last because handlers can change the lists walked above.
    TriggerPass(w);
}

// [SECTION] Overlap queries

namespace {

int RunQuery(World& w, btCollisionShape& shape, Vector3 center, Quaternion orientation, int layerMask,
             std::span<Collider*> results, std::vector<Collider*>* all) {
    // Lets a query see objects moved since the last step without waiting for the next one.
    PhysicsWorld::SyncTransforms();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(ToBt(orientation), ToBt(center)));
    QueryCallback callback;
    callback.self = &probe;
    callback.layerMask = layerMask;
    callback.hitTriggers = w.settings.queriesHitTriggers;
    callback.results = results;
    callback.all = all;
    w.world.contactTest(&probe, callback);
    // With `all` set, the count includes entries the caller had already put in the vector.
    return all ? static_cast<int>(all->size()) : callback.count;
}

} // namespace

int PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int layerMask,
                             std::span<Collider*> results, std::vector<Collider*>* all) {
    World& w = W();
    btBoxShape box(ToBt(Vector3(std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z))));
    // The same zero margin as `BoxCollider` uses, so both kinds of box are measured alike.
    box.setMargin(0);
    return RunQuery(w, box, center, orientation, layerMask, results, all);
}

int PhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask, std::span<Collider*> results,
                                std::vector<Collider*>* all) {
    World& w = W();
    btSphereShape sphere(std::fabs(radius));
    return RunQuery(w, sphere, center, Quaternion::Identity(), layerMask, results, all);
}

} // namespace Engine
