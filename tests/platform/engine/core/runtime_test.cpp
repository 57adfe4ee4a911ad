// The frame: every phase, callback pass and routine wait in the order one frame runs them; its fixed steps and
// its clamped delta.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"
#include "support/engine_fixture.h"

namespace {

using Calls = std::vector<std::string>;
// Shared by callbacks, phase hooks and routines, so one list shows how they interleave within a
// frame.
Calls calls;

// Records each callback and condemns its own object in LateUpdate, so that a single frame also
// shows where the teardown callbacks fall.
class FrameProbe : public Engine::Behaviour {
public:
    void Start() override { calls.push_back("Start"); }
    void FixedUpdate() override { calls.push_back("FixedUpdate"); }
    void Update() override { calls.push_back("Update"); }
    void LateUpdate() override {
        calls.push_back("LateUpdate");
        Engine::SceneObject::Destroy(GetSceneObject());
    }
    void OnDisable() override { calls.push_back("OnDisable"); }
    void OnDestroy() override { calls.push_back("OnDestroy"); }
    void Delayed() { calls.push_back("delayed call"); }

    // Accepts any of the engine's waits. Both arguments are taken by value and so live in the
    // coroutine's frame; references to the caller's temporaries would dangle once the routine is
    // suspended.
    Engine::Routine Wait(auto wait, std::string name) {
        co_await wait;
        calls.push_back(name);
    }

private:
    static const Reflect::Registrar _registration;
};
const Reflect::Registrar FrameProbe::_registration = Reflect::Class<FrameProbe>().Base<Engine::Behaviour>();

/// Counts its fixed steps and keeps the delta time its last Update saw.
class FixedStepCounter final : public Engine::Behaviour {
public:
    int fixedSteps = 0;
    // No frame has a negative delta, so -1 left here would mean that Update never ran.
    float updateDelta = -1.0f;

    void FixedUpdate() override { ++fixedSteps; }
    void Update() override { updateDelta = Engine::Time::DeltaTime(); }
};

class FrameTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
    void TearDown() override {
        // Done before the base tear-down, so that hooks listed here are not carried over into a
        // later test.
        for (int id : hooks)
            Engine::Runtime::RemoveHook(id);
        EngineTest::TearDown();
    }
    void Hook(Engine::FramePhase phase, std::string name) {
        // Captures the name by copy, because the hook runs long after this function has returned.
        hooks.push_back(Engine::Runtime::AddHook(phase, [name] { calls.push_back(name); }));
    }
    // The order of the ids matters: the hook that edits the list during a pass picks its victim by
    // position.
    std::vector<int> hooks;
};

TEST_F(FrameTest, PhasesCallbacksAndRoutineWaitsRunInFrameOrder) {
    using Engine::FramePhase;
    Hook(FramePhase::FixedStep, "FixedStep phase");
    Hook(FramePhase::BeforeInput, "BeforeInput phase");
    Hook(FramePhase::Input, "Input phase");
    Hook(FramePhase::AfterRoutines, "AfterRoutines phase");
    Hook(FramePhase::AfterLateUpdate, "AfterLateUpdate phase");
    Hook(FramePhase::Render, "Render phase");
    Hook(FramePhase::FrameEnd, "FrameEnd phase");
    auto* probe = Engine::SceneObject::Create("Probe")->AddComponent<FrameProbe>();
    // The waits are started in a different order from the one they end in, so the trace reflects
    // the frame and not the order of these calls.
    probe->StartRoutine(probe->Wait(Engine::EndOfFrame{}, "end-of-frame routine"));
    probe->StartRoutine(probe->Wait(Engine::NextFrame{}, "next-frame routine"));
    probe->StartRoutine(probe->Wait(Engine::FixedStep{}, "fixed-step routine"));
    // Even with no delay the call waits for its place in the frame, after the routines that resume
    // in Update.
    probe->Invoke(&FrameProbe::Delayed, 0.0f);

    // One frame of exactly one fixed step.
    Step(1, Engine::Time::FixedDeltaTime());
    // The object is condemned in LateUpdate, yet its end-of-frame routine still runs. The
    // destruction comes after the Render phase and before the FrameEnd phase.
    EXPECT_EQ(calls, (Calls{"Start", "FixedUpdate", "FixedStep phase", "fixed-step routine", "BeforeInput phase",
                            "Input phase", "Update", "next-frame routine", "delayed call", "AfterRoutines phase",
                            "LateUpdate", "AfterLateUpdate phase", "end-of-frame routine", "Render phase", "OnDisable",
                            "OnDestroy", "FrameEnd phase"}));
}

TEST_F(FrameTest, AHookThatAddsOrRemovesHooksWhileHooksRunIsSafe) {
    using Engine::FramePhase;
    // The first hook adds many (the list grows under it) and removes the one after it, then reads its own
    // capture: small captures live inside the hook list's storage.
    Hook(FramePhase::FrameEnd, "before");
    int removed = 0;
    struct Adder {
        std::vector<int>* ids;
        int* removed;
        void operator()() const {
            // True in the first pass, when the list holds 4 ids, and false afterwards with 68, so
            // the 64 hooks are added once.
            if (ids->size() < 8)
                for (int i = 0; i < 64; ++i)
                    ids->push_back(Engine::Runtime::AddHook(FramePhase::FrameEnd, [] { calls.push_back("added"); }));
            // Zero means that nothing has been removed yet. Position 2 holds the hook named
            // "removed", registered right after this one. Its id stays in the list, so TearDown
            // hands it to RemoveHook a second time.
            if (*removed == 0)
                Engine::Runtime::RemoveHook(*removed = (*ids)[2]);
            // Reached after the hook list has grown, so the functor must still be intact at this
            // point.
            calls.push_back("adder");
        }
    };
    hooks.push_back(Engine::Runtime::AddHook(FramePhase::FrameEnd, Adder{&hooks, &removed}));
    Hook(FramePhase::FrameEnd, "removed");
    Hook(FramePhase::FrameEnd, "after");
    Step();
    EXPECT_EQ(calls, (Calls{"before", "adder", "after"})) << "hooks added while hooks run start with the next pass";
    calls.clear();
    Step();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "added"), 64);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "removed"), 0);
    // The 64 added hooks plus "before", "adder" and "after".
    EXPECT_EQ(calls.size(), 67u);
}

TEST_F(FrameTest, RunsEveryFixedStepItsTimeHoldsAndIsClampedToTheMaximumDelta) {
    const float maximum = Engine::Time::MaximumDeltaTime();
    struct Case {
        const char* what;
        std::vector<float> frames;
        int fixedSteps;
        float lastDelta;
    };
    // With steps of 0.02 s, one frame of 0.015 s holds none, but two make 0.03 s and hold one.
    // Likewise 0.05 s holds two and leaves 0.01 s, so two such frames make five.
    const Case cases[] = {
        {"shorter than a step, twice: the leftover carries", {0.015f, 0.015f}, 1, 0.015f},
        {"two and a half steps", {0.05f}, 2, 0.05f},
        {"the half step left joins the next frame", {0.05f, 0.05f}, 5, 0.05f},
        // A third of a second holds 16 steps of 0.02 s, where the unclamped second would hold 50.
        {"longer than the maximum delta", {1.0f}, 16, maximum},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case with no time left over from the one before; the counter is created
        // afterwards so that its count begins at zero.
        Engine::Runtime::Reset();
        auto* counter = Engine::SceneObject::Create("counter")->AddComponent<FixedStepCounter>();
        float time = 0.0f;
        for (float frame : c.frames) {
            Engine::Runtime::Step(frame);
            // Engine time advances by the clamped delta, so the frame of 1 s adds only the
            // maximum.
            time += std::min(frame, maximum);
        }
        EXPECT_EQ(counter->fixedSteps, c.fixedSteps);
        EXPECT_FLOAT_EQ(counter->updateDelta, c.lastDelta);
        EXPECT_FLOAT_EQ(Engine::Time::GetTime(), time);
        // The clamp applies to the unscaled delta as well.
        EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), c.lastDelta);
    }
}

} // namespace
