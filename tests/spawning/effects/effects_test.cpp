// Tests of effects: particle effects that restart on spawn and despawn when they stop, and typed effect spawners.
#include <string>
#include <vector>

#include <gtest/gtest.h>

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

/// Stands in for the particle system: records the calls and lets the test report a stop.
class FakeParticles final : public Engine::Behaviour, public IParticlePlayback {
public:
    void Clear() override { calls.push_back("clear"); }
    void Play() override { calls.push_back("play"); }
    Engine::Event<>& Stopped() override { return _stopped; }
    void Stop() { _stopped.Invoke(); }

    std::vector<std::string> calls;

private:
    Engine::Event<> _stopped;
};

class EffectsTest : public SpawningTest::PoolTest {};

TEST_F(EffectsTest, AParticleEffectRestartsOnSpawnAndDespawnsWhenItStops) {
    auto* obj = SceneObject::Create("Sparks");
    auto* particles = obj->AddComponent<FakeParticles>();
    auto* effect = obj->AddComponent<DespawnableParticleSystem>();
    effect->Spawn({1, 2, 3}, Quaternion::Identity());
    EXPECT_EQ(particles->calls, (std::vector<std::string>{"clear", "play"}));
    EXPECT_EQ(obj->GetTransform()->Position(), Engine::Vector3(1, 2, 3));
    int despawned = 0;
    effect->Despawned().Subscribe([&](Corvane::Spawning::IDespawnable*) { ++despawned; });
    particles->Stop();
    EXPECT_FALSE(effect->IsSpawned());
    EXPECT_GT(despawned, 0);
}

TEST_F(EffectsTest, TheResolverFindsEachSpawnerByItsTypeAndNamesAnUnknownType) {
    auto* sparks = Engine::Object::New<EffectType>();
    sparks->SetName("Sparks");
    auto* smoke = Engine::Object::New<EffectType>();
    smoke->SetName("Smoke");
    auto* unknown = Engine::Object::New<EffectType>();
    unknown->SetName("Dust");

    auto* root = SceneObject::Create("Effects");
    root->SetActive(false);
    auto makeSpawner = [&](const char* name, EffectType* type) {
        auto* obj = SceneObject::Create(name, root);
        auto* pool = obj->AddComponent<Corvane::Spawning::Pooling::Pool>();
        pool->SetTemplate(prefabEntity);
        pool->SetInitialCapacity(0);
        pool->SetCopyFactory([this, type](Corvane::Entities::EntityBase& source, SceneObject* parent,
                                          Engine::Vector3 position, Quaternion rotation) {
            auto* copy = Factory()(source, parent, position, rotation);
            copy->GetSceneObject()->AddComponent<Effect>()->SetName(type->GetName());
            return copy;
        });
        auto* spawner = obj->AddComponent<TypedEffectPoolSpawner>();
        spawner->SetType(type);
        return spawner;
    };
    TypedEffectPoolSpawner* sparksSpawner = makeSpawner("SparksPool", sparks);
    makeSpawner("SmokePool", smoke);
    TypedEffectPoolSpawner* hidden = makeSpawner("HiddenPool", unknown);
    hidden->GetSceneObject()->SetActive(false); // inactive children are not collected
    auto* resolver = root->AddComponent<TypedEffectSpawnerResolver>();
    root->SetActive(true);

    EXPECT_EQ(resolver->Get(sparks), static_cast<IEffectSpawner*>(sparksSpawner));
    Effect* puff = resolver->Get(smoke)->Spawn({0, 1, 0}, Quaternion::Identity());
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->GetName(), "Smoke");

    try {
        resolver->Get(unknown);
        FAIL();
    } catch (const Corvane::Spawning::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Spawner of effects of type Dust (Corvane::Effects::EffectType) is not registered.");
    }
    EXPECT_THROW(resolver->Get(nullptr), Corvane::Spawning::ArgumentNullError);
}

TEST_F(EffectsTest, TwoSpawnersOfOneTypeAreAnErrorAndTheFirstStays) {
    auto* sparks = Engine::Object::New<EffectType>();
    sparks->SetName("Sparks");
    auto* root = SceneObject::Create("Effects");
    root->SetActive(false);
    auto* first = root->AddComponent<TypedEffectPoolSpawner>();
    first->SetType(sparks);
    SceneObject::Create("Second", root)->AddComponent<TypedEffectPoolSpawner>()->SetType(sparks);
    auto* resolver = root->AddComponent<TypedEffectSpawnerResolver>();
    root->SetActive(true);
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{
                  "An item with the same key has already been added. Key: Sparks (Corvane::Effects::EffectType)"}));
    EXPECT_EQ(resolver->Get(sparks), static_cast<IEffectSpawner*>(first));
}

} // namespace SpawningEffectsTest
