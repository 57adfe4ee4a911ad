// Tests of effects: particle effects that restart on spawn and despawn when they stop, and typed effect spawners.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/particles/particle_system.h"
#include "spawning/effects/despawnable_particle_system.h"
#include "spawning/effects/spawning/typed_effect_pool_spawner.h"
#include "spawning/effects/spawning/typed_effect_spawner_resolver.h"
#include "spawning/errors.h"
#include "spawning/spawning_fixture.h"

namespace SpawningEffectsTest {

using namespace Corvane::Effects;
using namespace Corvane::Effects::Spawning;
using Engine::Quaternion;
using Engine::SceneObject;

// Takes over the inactive template holder and the pool helpers of the pool tests, so effects are
// pooled in the same way as bullets.
class EffectsTest : public SpawningTest::PoolTest {};

/// A one-shot system: half a second of emission, particles living a fifth of a second, reporting its stop.
Engine::ParticleSystem* AddSparks(SceneObject* obj) {
    auto* particles = obj->AddComponent<Engine::ParticleSystem>();
    // Nothing plays by itself on waking, so a playing system in these tests has been started by a
    // spawn.
    particles->playOnAwake = false;
    particles->looping = false;
    // Emission stops after 0.5 s and the last particles live 0.2 s longer, so one play is over
    // after about 0.7 s.
    particles->duration = 0.5f;
    particles->startLifetime = 0.2f;
    particles->emissionRate = 20.0f;
    // The effect learns of the end of a play through this callback; without it the object would
    // stay spawned after its last particle.
    particles->stopAction = Engine::ParticleStopAction::Callback;
    return particles;
}

TEST_F(EffectsTest, AParticleEffectPlaysOnSpawnAndDespawnsWhenItStops) {
    auto* obj = SceneObject::Create("Sparks");
    // The object stays inactive until both components are on it, so they wake together.
    obj->SetActive(false);
    Engine::ParticleSystem* particles = AddSparks(obj);
    auto* effect = obj->AddComponent<DespawnableParticleSystem>();
    obj->SetActive(true);
    // Despawning first makes the following Spawn start from an inactive, silent object.
    effect->Despawn();
    EXPECT_FALSE(particles->IsPlaying());

    effect->Spawn({1, 2, 3}, Quaternion::Identity());
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_EQ(obj->GetTransform()->Position(), Engine::Vector3(1, 2, 3));
    // Ten steps of 0.05 s reach the 0.5 s duration. Particles born in the last 0.2 s are still
    // alive, and the effect has to wait for them.
    Step(10, 0.05f); // emission ends; the last particles still live
    EXPECT_TRUE(effect->IsSpawned());
    EXPECT_GT(particles->ParticleCount(), 0);
    // The total is now 1 s, past the 0.7 s or so that a whole play takes.
    Step(10, 0.05f);
    EXPECT_FALSE(effect->IsSpawned());
    EXPECT_FALSE(particles->IsAlive());
}

TEST_F(EffectsTest, SpawningAgainClearsWhatIsLeftOfTheLastPlay) {
    auto* obj = SceneObject::Create("Sparks");
    Engine::ParticleSystem* particles = AddSparks(obj);
    auto* effect = obj->AddComponent<DespawnableParticleSystem>();
    effect->Spawn({}, Quaternion::Identity());
    Step(4, 0.05f);
    // At 20 particles a second, 0.2 s gives about four. The assertion makes sure there is
    // something to clear, or the final check would prove nothing.
    ASSERT_GT(particles->ParticleCount(), 0);
    effect->Despawn(); // cut short: the particles stay with the inactive object
    effect->Spawn({}, Quaternion::Identity());
    // No step is run between the spawn and this check, so the old particles must be cleared by the
    // spawn itself.
    EXPECT_EQ(particles->ParticleCount(), 0);
}

/// A template of a pooled effect, with a particle system when asked.
Corvane::Entities::CachedEntity* AddEffectParts(Corvane::Entities::CachedEntity* entity, bool particles) {
    SceneObject* obj = entity->GetSceneObject();
    // Each branch adds one despawnable component, which a pool needs in order to accept the
    // template. The Effect added afterwards is common to both, as it is what the typed spawners
    // hand out.
    if (particles) {
        AddSparks(obj);
        obj->AddComponent<DespawnableParticleSystem>();
    } else {
        obj->AddComponent<Corvane::Spawning::BasicDespawnableObject>();
    }
    obj->AddComponent<Effect>();
    return entity;
}

TEST_F(EffectsTest, APooledParticleEffectReturnsToItsPoolWhenItStops) {
    Corvane::Entities::CachedEntity* sparks = AddEffectParts(MakeTemplate("Sparks"), true);
    // MakePool first sets the bullet template, and the callback replaces it before the pool wakes.
    // Any later would be too late, because the initial copy is made on waking.
    Corvane::Spawning::Pooling::Pool* pool =
        MakePool(1, [&](SceneObject&, Corvane::Spawning::Pooling::Pool& p) { p.SetTemplate(sparks); });
    Corvane::Entities::IEntity* entity = pool->GetObject({}, Quaternion::Identity());
    // Taking the copy from the pool is enough to start it: the pool spawns it, and the spawn plays
    // the particles.
    EXPECT_TRUE(entity->GetSceneObject()->GetComponent<Engine::ParticleSystem>()->IsPlaying());
    EXPECT_EQ(pool->FreeCount(), 0);
    // One second outlasts the play. The stopped system despawns the effect, and the despawn puts
    // the copy back among the free ones.
    Step(20, 0.05f);
    EXPECT_EQ(pool->FreeCount(), 1);
    EXPECT_FALSE(entity->GetSceneObject()->ActiveSelf());
}

TEST_F(EffectsTest, TheResolverFindsEachSpawnerByItsTypeAndNamesAnUnknownType) {
    auto* sparks = Engine::Object::New<EffectType>();
    sparks->SetName("Sparks");
    auto* smoke = Engine::Object::New<EffectType>();
    smoke->SetName("Smoke");
    auto* unknown = Engine::Object::New<EffectType>();
    unknown->SetName("Dust");

    auto* root = SceneObject::Create("Effects");
    // Everything below stays asleep until the whole tree is built, so each spawner has its type
    // and pool before the resolver collects it.
    root->SetActive(false);
    auto makeSpawner = [&](EffectType* type) {
        auto* obj = SceneObject::Create(type->GetName() + "Pool", root);
        auto* pool = obj->AddComponent<Corvane::Spawning::Pooling::Pool>();
        pool->SetTemplate(AddEffectParts(MakeTemplate(type->GetName()), false));
        // No copies are made on waking; the smoke effect requested below is created by that
        // request.
        pool->SetInitialCapacity(0);
        auto* spawner = obj->AddComponent<TypedEffectPoolSpawner>();
        spawner->SetType(type);
        return spawner;
    };
    TypedEffectPoolSpawner* sparksSpawner = makeSpawner(sparks);
    makeSpawner(smoke);
    TypedEffectPoolSpawner* hidden = makeSpawner(unknown);
    hidden->GetSceneObject()->SetActive(false); // inactive children are not collected
    auto* resolver = root->AddComponent<TypedEffectSpawnerResolver>();
    root->SetActive(true);

    EXPECT_EQ(resolver->Get(sparks), static_cast<IEffectSpawner*>(sparksSpawner));
    // The spawn goes through the resolver, the spawner and its pool to a new copy, and comes back
    // as that copy's Effect component.
    Effect* puff = resolver->Get(smoke)->Spawn({0, 1, 0}, Quaternion::Identity());
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->GetSceneObject()->GetName(), "Smoke");
    EXPECT_EQ(puff->GetTransform()->Position(), Engine::Vector3(0, 1, 0));

    try {
        resolver->Get(unknown);
        // Reached only when Get returns instead of throwing, so a missing error cannot pass
        // unnoticed.
        FAIL();
    } catch (const Corvane::Spawning::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Spawner of effects of type Dust (Corvane::Effects::EffectType) is not registered.");
    }
    // A null type is an error of its own kind, kept apart from a type that merely has no spawner.
    EXPECT_THROW(resolver->Get(nullptr), Corvane::Spawning::ArgumentNullError);
}

TEST_F(EffectsTest, TwoSpawnersOfOneTypeAreAnErrorAndTheFirstStays) {
    auto* sparks = Engine::Object::New<EffectType>();
    sparks->SetName("Sparks");
    auto* root = SceneObject::Create("Effects");
    root->SetActive(false);
    // Neither spawner has a pool here: registration needs only the type, and the duplicate key is
    // the one error expected in the log.
    auto* first = root->AddComponent<TypedEffectPoolSpawner>();
    first->SetType(sparks);
    SceneObject::Create("Second", root)->AddComponent<TypedEffectPoolSpawner>()->SetType(sparks);
    auto* resolver = root->AddComponent<TypedEffectSpawnerResolver>();
    root->SetActive(true);
    // The error goes to the log instead of being thrown out of SetActive, and the resolver stays
    // usable with the entry it already has.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{
                  "An item with the same key has already been added. Key: Sparks (Corvane::Effects::EffectType)"}));
    // The spawner on the root itself is collected before the one on its child, so it is the one
    // that keeps the key.
    EXPECT_EQ(resolver->Get(sparks), static_cast<IEffectSpawner*>(first));
}

} // namespace SpawningEffectsTest
