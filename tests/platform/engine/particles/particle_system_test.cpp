// Particle systems: emission, bursts, lifetimes, size and colour over a particle's life, the end of a played system
// and its stop action.
#include <gtest/gtest.h>

#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/particles/particle_system.h"
#include "support/engine_fixture.h"

namespace {

using namespace Engine;

// Drives particle systems with fixed time steps and checks what is alive, how it looks and when
// the system ends. The tests configure a system, call Play, step the engine through the fixture's
// Step and read the particles back. Expected counts depend on the order inside a frame: living
// particles age first and new ones are emitted afterwards, so a particle has age zero at the end
// of the step that bore it. The gradient test at the end needs no engine and checks colour lookup
// alone.
class ParticleSystemTest : public TestSupport::EngineTest {
protected:
    // Returns a stopped, empty system that emits solely by bursts: 30 particles at once and 10 at
    // half a second. With the rate at zero and looping off, the counts are exact and the system
    // comes to an end. Callers may change the settings further before they call Play.
    ParticleSystem* Burst(ParticleStopAction action) {
        SceneObject* o = SceneObject::Create("Confetti");
        auto* ps = o->AddComponent<ParticleSystem>();
        // A new system starts by itself, so it is stopped and emptied before the settings change;
        // otherwise particles made under the defaults could join the counts.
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
    // This reaches 1.6 s, past both the 1 s duration and the death of the second burst. The count
    // of one below also shows that Stopped is not raised again in the steps after the end.
    Step(10, 0.1f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleSystemTest, DestroyActionRemovesTheObjectAfterItsLastParticle) {
    ParticleSystem* ps = Burst(ParticleStopAction::Destroy);
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    Ref<SceneObject> owner(ps->GetSceneObject());
    ps->Play();
    // The second burst appears in the sixth step, so after ten steps it is about 0.4 s old with a
    // life of 0.5 s, and the object has to be there still.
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
    ps->sizeOverLifetime = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    ps->simulationSpace = ParticleSimulationSpace::World;
    // Restarts the system, so that the run being measured begins with the settings above.
    ps->Stop();
    ps->Play();
    ps->startDelay = 0.0f;
    Step(10, 0.1f); // two cycles of 0.5 s at 10 per second
    // One particle of slack, as rounding of the summed 0.1 s steps can move an emission or a death
    // across a frame boundary.
    EXPECT_NEAR(ps->ParticleCount(), 10, 1);
    EXPECT_TRUE(ps->IsPlaying());
    const Particle& first = ps->Particles()[0];
    // In world space the stored position includes the object's own x of 5; the particle then
    // travels along y at 2 units per second.
    EXPECT_FLOAT_EQ(first.position.x, 5.0f);
    EXPECT_GT(first.position.y, 1.0f);
    EXPECT_LT(first.size, 1.0f);

    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    ps->Clear();
    EXPECT_EQ(ps->ParticleCount(), 0);

    // Three steps make 0.3 s, still inside the delay. Five make 0.5 s, which leaves 0.15 s of
    // emission at 10 per second, enough for one particle.
    ps->startDelay = 0.35f;
    ps->Play();
    Step(3, 0.1f);
    EXPECT_EQ(ps->ParticleCount(), 0);
    Step(2, 0.1f);
    EXPECT_GT(ps->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, SizeAndColourFollowTheirCurvesOverEachParticlesLife) {
    ParticleSystem* ps = Burst(ParticleStopAction::None);
    // A single particle, so that index 0 is the same one in each sample.
    ps->bursts = {{0.0f, 1}};
    ps->startLifetime = 1.0f;
    ps->startSize = 2.0f;
    ps->startColor = Color(1.0f, 1.0f, 1.0f, 0.5f);
    // Grows to three times its size by mid-life, then shrinks back to nothing.
    ps->sizeOverLifetime =
        AnimationCurve({Keyframe(0.0f, 1.0f, 4.0f, 4.0f), Keyframe(0.5f, 3.0f), Keyframe(1.0f, 0.0f)});
    ps->colorOverLifetime = Gradient{{Color::Red(), 0.0f}, {Color::Blue(), 0.25f}, {Color(0, 0, 0, 0), 1.0f}};
    ps->Play();

    // Emission happens after the frame's ageing, so after n steps of 0.125 s a particle is (n - 1) / 8 old.
    struct Sample {
        // Counted from Play, not from the sample before.
        int steps;
        float size;
        Color color;
    };
    // At five steps the particle is 0.5 old: size 2 times 3 is 6, and the colour is a third of the
    // way from blue at 0.25 to clear black at 1, leaving two thirds of the blue and of the 0.5
    // start alpha.
    const Sample samples[] = {
        {1, 2.0f, Color(1, 0, 0, 0.5f)}, // born: the curves at 0, tinting the start colour
        {2, 2.0f * ps->sizeOverLifetime.Evaluate(0.125f), Color(0.5f, 0, 0.5f, 0.5f)},
        {5, 6.0f, Color(0, 0, 2.0f / 3.0f, 0.5f * 2.0f / 3.0f)},
        {7, 2.0f * ps->sizeOverLifetime.Evaluate(0.75f), Color(0, 0, 1.0f / 3.0f, 0.5f / 3.0f)},
    };
    int stepped = 0;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.steps);
        // Steps only the difference: 1, 1, 3 and 2 steps for totals of 1, 2, 5 and 7.
        Step(s.steps - stepped, 0.125f);
        stepped = s.steps;
        ASSERT_EQ(ps->ParticleCount(), 1);
        const Particle& p = ps->Particles()[0];
        EXPECT_NEAR(p.size, s.size, 1e-4f);
        EXPECT_EQ(p.color, s.color);
    }
    EXPECT_GT(ps->sizeOverLifetime.Evaluate(0.125f), 1.0f); // the ease-in key really bends the curve
    // Nine steps in all make the particle 1.0 old, equal to its lifetime, and at that age it is
    // already gone.
    Step(2, 0.125f);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, DefaultCurvesKeepTheStartSizeAndColour) {
    ParticleSystem* ps = Burst(ParticleStopAction::None);
    ps->startColor = Color::Cyan();
    ps->startSize = 0.3f;
    ps->Play();
    Step(3, 0.1f);
    // Stops the test here if nothing is alive, since the loop below would then pass without
    // checking anything.
    ASSERT_GT(ps->ParticleCount(), 0);
    for (const Particle& p : ps->Particles()) {
        EXPECT_FLOAT_EQ(p.size, 0.3f);
        EXPECT_EQ(p.color, Color::Cyan());
    }
}

TEST(Gradient, EvaluatesBetweenAndBeyondItsKeysForTable) {
    // The keys are given out of time order on purpose; lookup between neighbours depends on the
    // constructor sorting them.
    const Gradient g{{Color(0, 0, 0, 1), 0.5f}, {Color(1, 1, 1, 0), 1.0f}, {Color::Red(), 0.0f}};
    ASSERT_EQ(g.keys.front().time, 0.0f); // sorted
    struct Case {
        float time;
        Color expected;
    };
    const Case cases[] = {
        {-1.0f, Color::Red()},
        {0.0f, Color::Red()},
        {0.25f, Color(0.5f, 0, 0, 1)},
        {0.5f, Color(0, 0, 0, 1)},
        {0.75f, Color(0.5f, 0.5f, 0.5f, 0.5f)},
        {2.0f, Color(1, 1, 1, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(g.Evaluate(c.time), c.expected) << c.time;
    // White leaves a start colour unchanged when multiplied, so a gradient without keys tints
    // nothing.
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
    EXPECT_EQ(Gradient::Constant(Color::Green()).Evaluate(0.7f), Color::Green());
    EXPECT_EQ(Gradient::Linear(Color::Black(), Color::White()).Evaluate(0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    // Two keys at one time: a hard switch.
    const Gradient step{{Color::Red(), 0.0f}, {Color::Red(), 0.5f}, {Color::Blue(), 0.5f}, {Color::Blue(), 1.0f}};
    EXPECT_EQ(step.Evaluate(0.49f), Color::Red());
    EXPECT_EQ(step.Evaluate(0.51f), Color::Blue());
}

} // namespace
