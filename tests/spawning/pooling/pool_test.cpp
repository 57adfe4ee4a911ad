// Tests of the pool and the pool spawner: copies made on wake-up and on demand, reuse order, repeated despawns.
#include <vector>

#include <gtest/gtest.h>

#include "spawning/errors.h"
#include "spawning/pooling/pool_spawner.h"
#include "spawning/spawning_fixture.h"

namespace SpawningTest {

using Corvane::Spawning::IDespawnable;
using Corvane::Spawning::Pooling::Pool;
using Engine::Quaternion;
using Engine::Vector3;

// Fixes the component that Spawn looks for on a copy and returns; the base class does the rest.
class BulletSpawner final : public Corvane::Spawning::Pooling::PoolSpawner<Bullet> {};

TEST_F(PoolTest, WakingMakesTheInitialCopiesDespawnedUnderThePool) {
    // The template is moved away from the origin to show that the initial copies are placed at
    // zero and do not keep its position.
    prefabEntity->GetTransform()->SetPosition({5, 5, 5});
    Pool* pool = MakePool(3);
    EXPECT_EQ(pool->Capacity(), 3);
    EXPECT_EQ(pool->FreeCount(), 3);
    Engine::Transform* parent = pool->GetTransform();
    ASSERT_EQ(parent->ChildCount(), 3);
    for (Engine::Transform* child : parent->Children()) {
        // A free copy is switched off by its own flag, not merely hidden by an inactive parent.
        EXPECT_FALSE(child->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(child->Position(), Vector3::Zero());
        EXPECT_NE(child->GetSceneObject()->GetComponent<Bullet>(), nullptr);
    }
    EXPECT_TRUE(prefabEntity->GetSceneObject()->ActiveSelf()); // the template itself is left alone
}

TEST_F(PoolTest, WithNoCapacityTheFirstCopyIsMadeOnRequestAtTheRequestedPlace) {
    Pool* pool = MakePool(0);
    EXPECT_EQ(pool->Capacity(), 0);
    const Vector3 place(4, 1, -2);
    const Quaternion turn = Quaternion::Euler(0, 90, 0);
    // With nothing free, the pool makes a copy, places it and spawns it within this one call, so
    // it is never counted as free.
    Corvane::Entities::IEntity* entity = pool->GetObject(place, turn);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(pool->Capacity(), 1);
    EXPECT_EQ(pool->FreeCount(), 0);
    Engine::SceneObject* copy = entity->GetSceneObject();
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_TRUE(entity->Get<IDespawnable>()->IsSpawned());
    EXPECT_FLOAT_EQ(copy->GetTransform()->Position().x, 4);
    EXPECT_FLOAT_EQ(copy->GetTransform()->Position().z, -2);
    // The angle has been through a quaternion and back, so it is compared with a wider tolerance
    // than the positions.
    EXPECT_NEAR(copy->GetTransform()->EulerAngles().y, 90, 1e-3);
}

TEST_F(PoolTest, DespawningTwiceFreesOnce) {
    Pool* pool = MakePool(0);
    auto* despawnable = pool->GetObject({}, Quaternion::Identity())->Get<IDespawnable>();
    int raised = 0;
    despawnable->Despawned().Subscribe([&](IDespawnable*) { ++raised; });
    despawnable->Despawn();
    // Despawn switches the object off, which raises the event, and then raises it again itself.
    // Subscribers must therefore put up with two calls for one despawn.
    EXPECT_EQ(raised, 2); // once through the deactivation, once directly
    despawnable->Despawn();
    // Three or more events have arrived by now, yet the copy is queued once. Queued twice, it
    // would be handed to two callers at the same time.
    EXPECT_EQ(pool->FreeCount(), 1);
    // The one copy comes back, and only once: the next request makes a new one.
    pool->GetObject({}, Quaternion::Identity());
    // Capacity counts all living copies, free or spawned, so reuse leaves it at 1 and only a new
    // copy raises it.
    EXPECT_EQ(pool->Capacity(), 1);
    pool->GetObject({}, Quaternion::Identity());
    EXPECT_EQ(pool->Capacity(), 2);
}

TEST_F(PoolTest, CopiesAreReusedInTheOrderTheyWereFreed) {
    Pool* pool = MakePool(0);
    std::vector<Corvane::Entities::IEntity*> spawned;
    for (int i = 0; i < 3; ++i)
        spawned.push_back(pool->GetObject({}, Quaternion::Identity()));
    // The copies took serials 1, 2 and 3 as they were made, so freeing indices 1, 2, 0 frees
    // serials 2, 3, 1.
    for (int i : {1, 2, 0})
        spawned[static_cast<std::size_t>(i)]->Get<IDespawnable>()->Despawn();
    std::vector<int> serials;
    for (int i = 0; i < 3; ++i)
        serials.push_back(BulletOf(pool->GetObject({}, Quaternion::Identity()))->serial);
    // The order out equals the order in, as in a queue. A stack would give 1, 3, 2.
    EXPECT_EQ(serials, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(pool->Capacity(), 3);
}

TEST_F(PoolTest, DeactivatingACopyDirectlyFreesIt) {
    Pool* pool = MakePool(0);
    Corvane::Entities::IEntity* entity = pool->GetObject({}, Quaternion::Identity());
    // No Despawn call is needed: switching off the copy's own object raises the event that the
    // pool listens to.
    entity->GetSceneObject()->SetActive(false);
    EXPECT_EQ(pool->FreeCount(), 1);
    // Deactivating the pool's object does not free its spawned copies.
    Corvane::Entities::IEntity* again = pool->GetObject({}, Quaternion::Identity());
    EXPECT_EQ(again, entity);
    // The spawned copy is a child of the pool and goes inactive with it, but its own flag stays
    // set, so it does not count as despawned.
    pool->GetSceneObject()->SetActive(false);
    pool->GetSceneObject()->SetActive(true);
    EXPECT_EQ(pool->FreeCount(), 0);
}

TEST_F(PoolTest, ACopyDestroyedWhileFreeIsNotHandedOut) {
    Pool* pool = MakePool(2);
    // The first child is the copy with serial 1. Destroy is deferred, so the step below is needed
    // for the copy to be really gone.
    Engine::Object::Destroy(pool->GetTransform()->GetChild(0)->GetSceneObject());
    Step();
    Corvane::Entities::IEntity* entity = pool->GetObject({}, Quaternion::Identity());
    ASSERT_NE(entity, nullptr);
    // The request skips the destroyed copy and gives the second one, and the capacity drops from 2
    // to 1 to match.
    EXPECT_EQ(BulletOf(entity)->serial, 2);
    EXPECT_EQ(pool->Capacity(), 1);
    // Nothing is free any more, so a third copy is made and takes the next serial.
    EXPECT_EQ(BulletOf(pool->GetObject({}, Quaternion::Identity()))->serial, 3);
    EXPECT_EQ(pool->Capacity(), 2);
}

TEST_F(PoolTest, ACopyDestroyedWhileSpawnedLeavesThePool) {
    Pool* pool = MakePool(2);
    Corvane::Entities::IEntity* spawned = pool->GetObject({}, Quaternion::Identity());
    ASSERT_NE(spawned, nullptr);
    // The destruction happens at once, without a step, so the counts are checked straight after
    // it.
    Engine::Object::DestroyImmediate(BulletOf(spawned)->GetSceneObject());
    EXPECT_EQ(pool->Capacity(), 1);
    // The one free copy is the untouched second one. If the destroyed copy were also queued as
    // freed, a later request would hand out a dead object.
    EXPECT_EQ(pool->FreeCount(), 1);
    EXPECT_EQ(BulletOf(pool->GetObject({}, Quaternion::Identity()))->serial, 2);
    EXPECT_EQ(BulletOf(pool->GetObject({}, Quaternion::Identity()))->serial, 3) << "a new copy, not the destroyed one";
    EXPECT_EQ(pool->Capacity(), 2);
    EXPECT_EQ(pool->FreeCount(), 0);
}

TEST_F(PoolTest, APoolThatCannotCopyLogsAndGivesNothing) {
    // Waking asks for two copies but logs a single error, since the pool gives up at the first
    // failure. The GetObject below logs the second one.
    Pool* noTemplate = MakePool(2, [](Engine::SceneObject&, Pool& pool) { pool.SetTemplate(nullptr); });
    EXPECT_EQ(noTemplate->Capacity(), 0);
    EXPECT_EQ(noTemplate->GetObject({}, Quaternion::Identity()), nullptr);

    auto* bare = Engine::SceneObject::Create("Bare");
    // This object has an entity but nothing despawnable, so the template itself is refused and the
    // error names it.
    auto* bareEntity = bare->AddComponent<Corvane::Entities::CachedEntity>();
    Pool* notDespawnable = MakePool(1, [&](Engine::SceneObject&, Pool& pool) { pool.SetTemplate(bareEntity); });
    EXPECT_EQ(notDespawnable->Capacity(), 0);

    // An inactive template gives inactive copies, in which the entity does not look.
    prefabEntity->GetSceneObject()->SetActive(false);
    Pool* inactive = MakePool(2);
    EXPECT_EQ(inactive->Capacity(), 0);

    // The messages are compared in order: waking and request of the first pool, then one for each
    // of the other two. The last speaks of a copy, because that template does have a despawnable
    // object.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"The pool has no template to copy.", "The pool has no template to copy.",
                                        "The pool's template Bare has no despawnable object.",
                                        "The pool's copy of Bullet has no despawnable object its entity can find."}));
}

TEST_F(PoolTest, ThePoolSpawnerHandsOutTheRequestedComponentOfACopy) {
    BulletSpawner* spawner = nullptr;
    // The spawner is added to the pool's own object before it wakes, and that is where it finds
    // the pool.
    Pool* pool = MakePool(1, [&](Engine::SceneObject& obj, Pool&) { spawner = obj.AddComponent<BulletSpawner>(); });
    Bullet* bullet = spawner->Spawn({1, 2, 3}, Quaternion::Identity());
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->serial, 1);
    EXPECT_EQ(bullet->GetTransform()->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(pool->FreeCount(), 0);

    // Adding a spawner without a pool is accepted; the error comes only when something is
    // requested from it.
    auto* lonely = Engine::SceneObject::Create("Lonely")->AddComponent<BulletSpawner>();
    EXPECT_THROW(lonely->Spawn({}, Quaternion::Identity()), Corvane::Spawning::InvalidOperationError);
}

TEST_F(PoolTest, ComponentsAreRegisteredWithTheirSerializedDefaults) {
    auto* holder = Engine::SceneObject::Create("Holder");
    // The inactive holder keeps the added components from waking. A pool without a template would
    // otherwise log an error straight away.
    holder->SetActive(false);
    struct Case {
        const char* type;
        const char* field;
        float expected;
    };
    const Case cases[] = {
        {"Corvane::Spawning::Pooling::Pool", "_initialCapacity", 10},
        {"Corvane::Spawning::TimeDespawning", "_lifetime", 60},
        {"Corvane::Spawning::AnchorDistanceDespawning", "_despawnDistance", 75},
        {"Corvane::Spawning::AnchorDistanceDespawning", "_minLifetime", 10},
    };
    for (const Case& c : cases) {
        // Types are looked up by their registered name, so a missing registration or a renamed
        // type fails here.
        const Reflect::Type* type = Reflect::Type::FindByName(c.type);
        ASSERT_NE(type, nullptr) << c.type;
        Engine::Component* component = holder->AddComponent(*type);
        ASSERT_NE(component, nullptr) << c.type;
        const Reflect::Field* field = type->FindField(c.field);
        ASSERT_NE(field, nullptr) << c.field;
        void* address = field->address(type->CastRaw(component));
        // The initial capacity is an int and the other fields are floats. The kind decides how the
        // memory is read, as the bits of an int read as a float would give a wrong value.
        float value = field->shape->kind == Reflect::ValueKind::Int ? static_cast<float>(*static_cast<int*>(address))
                                                                    : *static_cast<float*>(address);
        EXPECT_EQ(value, c.expected) << c.type << "." << c.field;
    }
    // These have no default to compare; it is enough that each is registered and can be created by
    // name.
    for (const char* name :
         {"Corvane::Entities::CachedEntity", "Corvane::Entities::SystemUpdater", "Corvane::Spawning::SpawnAnchor",
          "Corvane::Spawning::BasicDespawnableObject", "Corvane::Effects::Effect",
          "Corvane::Effects::DespawnableParticleSystem", "Corvane::Effects::Spawning::TypedEffectPoolSpawner",
          "Corvane::Effects::Spawning::TypedEffectSpawnerResolver", "Corvane::Validation::Anchor"}) {
        const Reflect::Type* type = Reflect::Type::FindByName(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_NE(holder->AddComponent(*type), nullptr) << name;
    }
    // The template must be registered as a reference for a scene to be able to point it at another
    // object.
    ASSERT_NE(Reflect::Type::FindByName("Corvane::Spawning::Pooling::Pool")->FindField("_template"), nullptr);
    EXPECT_EQ(Reflect::Type::FindByName("Corvane::Spawning::Pooling::Pool")->FindField("_template")->shape->kind,
              Reflect::ValueKind::Reference);
}

} // namespace SpawningTest
