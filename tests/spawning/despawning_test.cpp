// Tests of automatic despawning: by lifetime, and by ground distance from the spawn anchor after a minimum lifetime.
#include <gtest/gtest.h>

#include "platform/engine/core/scene_object.h"
#include "spawning/anchor_distance_despawning.h"
#include "spawning/basic_despawnable_object.h"
#include "spawning/time_despawning.h"
#include "support/engine_fixture.h"

namespace SpawningDespawnTest {

using namespace Corvane::Spawning;
using Engine::SceneObject;

/// Sets a private serialized field through its registration, as a scene file would.
void SetFloat(Engine::Component* component, const char* field, float value) {
    // The cast to float is unchecked and the look-up result is used at once, so the name must be a
    // registered field of type float. CastRaw comes first because the field's address is worked
    // out from a pointer to the concrete type, not from the Component base.
    const Reflect::Type& type = component->GetType();
    *static_cast<float*>(type.FindField(field)->address(type.CastRaw(component))) = value;
}

class DespawningTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        obj = SceneObject::Create("Obj");
        despawnable = obj->AddComponent<BasicDespawnableObject>();
    }

    SceneObject* obj = nullptr;
    BasicDespawnableObject* despawnable = nullptr;
};

TEST_F(DespawningTest, TimeDespawningWaitsForMoreThanItsLifetimeSinceEnabling) {
    auto* timer = obj->AddComponent<TimeDespawning>();
    SetFloat(timer, "_lifetime", 1.0f);
    timer->Construct(despawnable);
    // Nine steps make 0.9 s, short of the 1 s lifetime, and two more make 1.1 s. The test never
    // stops at ten, where the result would hang on rounding in the summed float steps.
    Step(9, 0.1f);
    EXPECT_TRUE(despawnable->IsSpawned());
    Step(2, 0.1f);
    EXPECT_FALSE(despawnable->IsSpawned());

    // Spawning again starts a new lifetime.
    despawnable->Spawn({}, Engine::Quaternion::Identity());
    // A timer that kept counting from the first enabling would already be past 1 s here and would
    // despawn the object within these nine steps.
    Step(9, 0.1f);
    EXPECT_TRUE(despawnable->IsSpawned());
    Step(2, 0.1f);
    EXPECT_FALSE(despawnable->IsSpawned());
}

TEST_F(DespawningTest, DistanceDespawningIsSilentDuringTheMinimumLifetimeHoweverFar) {
    auto* anchor = SceneObject::Create("Anchor")->AddComponent<SpawnAnchor>();
    auto* distance = obj->AddComponent<AnchorDistanceDespawning>();
    distance->Construct(despawnable, anchor);
    // 1000 units is far beyond the default despawn distance of 75, so only the minimum lifetime
    // can be holding the object back.
    obj->GetTransform()->SetPosition({1000, 0, 0});
    Step(99, 0.1f); // 9.9 s of the default 10
    EXPECT_TRUE(despawnable->IsSpawned());
    Step(2, 0.1f);
    EXPECT_FALSE(despawnable->IsSpawned());
}

TEST_F(DespawningTest, DistanceDespawningMeasuresOnTheGroundPlaneFromTheAnchor) {
    auto* anchorObj = SceneObject::Create("Anchor");
    anchorObj->GetTransform()->SetPosition({10, 0, 10});
    auto* anchor = anchorObj->AddComponent<SpawnAnchor>();
    auto* distance = obj->AddComponent<AnchorDistanceDespawning>();
    // With no minimum lifetime, distance alone decides from the first steps on.
    SetFloat(distance, "_minLifetime", 0.0f);
    SetFloat(distance, "_despawnDistance", 5.0f);
    distance->Construct(despawnable, anchor);

    // The offset from the anchor is 3 on x and 3.9 on z, and the root of 9 + 15.21 is about 4.92,
    // under the limit of 5. If height counted, the 500 on y would despawn the object.
    obj->GetTransform()->SetPosition({13, 500, 13.9f}); // 4.9 away on x and z, far above
    Step(3, 0.1f);
    EXPECT_TRUE(despawnable->IsSpawned());
    // Offsets of 3 and 4 give exactly 5, so reaching the limit is enough to despawn.
    obj->GetTransform()->SetPosition({13, 0, 14}); // exactly 5
    Step();
    EXPECT_FALSE(despawnable->IsSpawned());
}

TEST_F(DespawningTest, WithoutInjectedDependenciesNothingIsDespawned) {
    auto* timer = obj->AddComponent<TimeDespawning>();
    // A zero lifetime would run out at once, but Construct is not called on this timer, so it has
    // nothing to despawn.
    SetFloat(timer, "_lifetime", 0.0f);
    auto* distance = obj->AddComponent<AnchorDistanceDespawning>();
    SetFloat(distance, "_minLifetime", 0.0f);
    distance->Construct(despawnable, nullptr);
    Step(3, 0.1f);
    EXPECT_TRUE(despawnable->IsSpawned());
}

TEST_F(DespawningTest, DeactivatingThroughAParentIsNotADespawn) {
    auto* parent = SceneObject::Create("Parent");
    obj->GetTransform()->SetParent(parent->GetTransform());
    int raised = 0;
    despawnable->Despawned().Subscribe([&](IDespawnable* sender) {
        EXPECT_EQ(sender, despawnable);
        ++raised;
    });
    // The object's own active flag stays set here; only its parent is switched off, and that must
    // not raise the event.
    parent->SetActive(false);
    EXPECT_EQ(raised, 0);
    // The parent is switched on again first, so that the next call really takes the object from
    // active to inactive.
    parent->SetActive(true);
    obj->SetActive(false);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(despawnable->IsSpawned());
}

} // namespace SpawningDespawnTest
