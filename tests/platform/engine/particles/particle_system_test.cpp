// Particle systems: emission, bursts, lifetimes, the end of a played system and its stop action.
#include <gtest/gtest.h>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/particles/particle_system.h"
#include "support/engine_fixture.h"

namespace {

using namespace Engine;

class ParticleSystemTest : public TestSupport::EngineTest {
protected:
    ParticleSystem* Burst(ParticleStopAction action) {
        SceneObject* o = SceneObject::Create("Confetti");
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->Stop();
        ps->Clear();
        ps->duration = 1.0f;
        ps->looping = false;
        ps->emissionRate = 0.0f;
        ps->bursts = {{0.0f, 30}, {0.5f, 10}};
        ps->startLifetime = 0.5f;
        ps->stopAction = action;
        return ps;
    }
};

TEST_F(ParticleSystemTest, PlaysForItsDurationThenRaisesStopped) {
    ParticleSystem* ps = Burst(ParticleStopAction::Callback);
    int stopped = 0;
    ps->Stopped.Subscribe([&] { ++stopped; });
    ps->Play();
    Step(1, 0.1f);
    EXPECT_EQ(ps->ParticleCount(), 30);
    Step(5, 0.1f);
    EXPECT_EQ(ps->ParticleCount(), 10); // the first burst died at 0.5 s, the second came then
    EXPECT_TRUE(ps->IsPlaying());
    Step(10, 0.1f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleSystemTest, DestroyActionRemovesTheObjectAfterItsLastParticle) {
    ParticleSystem* ps = Burst(ParticleStopAction::Destroy);
    Ref<SceneObject> owner(ps->GetSceneObject());
    ps->Play();
    Step(10, 0.1f);
    EXPECT_TRUE(owner);
    Step(10, 0.1f);
    EXPECT_FALSE(owner);
}

TEST_F(ParticleSystemTest, RateStartDelayLoopingAndWorldSpace) {
    SceneObject* o = SceneObject::Create("Sparks");
    o->GetTransform()->SetPosition({5, 0, 0});
    auto* ps = o->AddComponent<ParticleSystem>(); // plays on awake
    ps->startDelay = 0.0f;
    ps->emissionRate = 10.0f;
    ps->duration = 0.5f;
    ps->startSpeed = 2.0f;
    ps->sizeAtEnd = 0.0f;
    ps->simulationSpace = ParticleSimulationSpace::World;
    ps->Stop();
    ps->Play();
    ps->startDelay = 0.0f;
    Step(10, 0.1f); // two cycles of 0.5 s at 10 per second
    EXPECT_NEAR(ps->ParticleCount(), 10, 1);
    EXPECT_TRUE(ps->IsPlaying());
    const Particle& first = ps->Particles()[0];
    EXPECT_FLOAT_EQ(first.position.x, 5.0f);
    EXPECT_GT(first.position.y, 1.0f);
    EXPECT_LT(first.size, 1.0f);

    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    ps->Clear();
    EXPECT_EQ(ps->ParticleCount(), 0);

    ps->startDelay = 0.35f;
    ps->Play();
    Step(3, 0.1f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    Step(2, 0.1f);
    EXPECT_GT(ps->ParticleCount(), 0);
}

} // namespace
