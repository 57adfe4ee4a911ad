// Routines and delayed calls: waits, time scale, stopping by deactivation, self-deactivation.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/time.h"
#include "support/engine_fixture.h"

namespace {

using Engine::SceneObject;
using Calls = std::vector<std::string>;

// Offers one routine for each kind of wait, each writing to the component's own `log`. In the
// tests `runner->log` is this trace, while a bare `log` is the fixture's record of engine
// messages.
class Runner : public Engine::Behaviour {
public:
    Calls log;
    int ticks = 0;

    Engine::Routine Scaled(float seconds) {
        co_await Engine::WaitSeconds{seconds};
        log.push_back("scaled");
    }
    Engine::Routine Real(float seconds) {
        co_await Engine::WaitRealSeconds{seconds};
        log.push_back("real");
    }
    Engine::Routine Frames() {
        // Lives in the coroutine's frame, so its destructor runs when the routine is stopped. The
        // entry it writes proves that the frame was destroyed and not merely left unresumed.
        struct Local {
            Calls* log;
            ~Local() { log->push_back("locals destroyed"); }
        } local{&log};
        while (true) {
            log.push_back("frame " + std::to_string(Engine::Time::FrameCount()));
            co_await Engine::NextFrame{};
        }
    }
    Engine::Routine Inner() {
        log.push_back("inner start");
        co_await Engine::NextFrame{};
        log.push_back("inner end");
    }
    Engine::Routine Outer() {
        log.push_back("outer start");
        // Suspends this routine until the inner one has finished.
        co_await Inner();
        log.push_back("outer end");
    }
    Engine::Routine DeactivateSelf() {
        log.push_back("before");
        // The routine is executing at this point, so its frame cannot be destroyed yet; it runs on
        // to its next wait, where it ends.
        GetSceneObject()->SetActive(false);
        log.push_back("after, same step");
        co_await Engine::NextFrame{};
        log.push_back("never");
    }
    // Keeps the pointer and reads it whenever the wait is tested, so the flag must outlive the
    // routine.
    Engine::Routine Until(const bool* flag) {
        co_await Engine::WaitUntil{[flag] { return *flag; }};
        log.push_back("until");
    }
    void Tick() { ++ticks; }

private:
    static const Reflect::Registrar _registration;
};

const Reflect::Registrar Runner::_registration = Reflect::Class<Runner>().Base<Engine::Behaviour>();

class RoutinesTest : public TestSupport::EngineTest {
protected:
    Runner* runner = nullptr;
    SceneObject* parent = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        parent = SceneObject::Create("parent");
        // Placed under `parent`, so tests can deactivate the runner through the hierarchy without
        // touching its own object.
        runner = SceneObject::Create("runner", parent)->AddComponent<Runner>();
    }
};

TEST_F(RoutinesTest, ScaledWaitFreezesAtTimeScaleZeroWhileRealWaitRuns) {
    runner->StartRoutine(runner->Scaled(0.5f));
    runner->StartRoutine(runner->Real(0.5f));
    Engine::Time::SetTimeScale(0.0f);
    // Six real seconds pass while scaled time stands still, so just the real wait of 0.5 s ends.
    Step(60, 0.1f);
    EXPECT_EQ(runner->log, (Calls{"real"}));
    Engine::Time::SetTimeScale(1.0f);
    // 0.6 s of scaled time, one step more than the 0.5 s wait needs, which leaves room for
    // rounding.
    Step(6, 0.1f);
    EXPECT_EQ(runner->log, (Calls{"real", "scaled"}));
}

TEST_F(RoutinesTest, DeactivatingAParentStopsRoutinesButDisablingTheComponentDoesNot) {
    runner->StartRoutine(runner->Frames());
    Step(1);
    runner->SetEnabled(false);
    Step(1);
    // StartRoutine runs the body up to its first wait, hence "frame 0" before any step. "frame 2"
    // comes from the step taken with the component disabled.
    EXPECT_EQ(runner->log, (Calls{"frame 0", "frame 1", "frame 2"}));
    parent->SetActive(false);
    // The routine is stopped inside SetActive, without waiting for a step.
    EXPECT_EQ(runner->log.back(), "locals destroyed");
    parent->SetActive(true);
    Step(3);
    // Three frames and the destructor entry: reactivating the parent does not bring the routine
    // back.
    EXPECT_EQ(runner->log.size(), 4u);
}

TEST_F(RoutinesTest, NestedRoutineCompletesBeforeTheOuterGoesOn) {
    runner->StartRoutine(runner->Outer());
    // Both bodies run at once, before any step, until the inner one reaches its wait.
    EXPECT_EQ(runner->log, (Calls{"outer start", "inner start"}));
    Step(1);
    // The outer routine goes on in the same step in which the inner one ends, with no extra frame
    // between them.
    EXPECT_EQ(runner->log, (Calls{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutinesTest, RoutineThatDeactivatesItsOwnObjectRunsToItsNextWaitThenStops) {
    runner->StartRoutine(runner->DeactivateSelf());
    Step(3);
    EXPECT_EQ(runner->log, (Calls{"before", "after, same step"}));
    // The routine is removed from the scheduler, not left suspended there.
    EXPECT_EQ(Engine::RoutineScheduler::Count(), 0u);
}

TEST_F(RoutinesTest, CannotStartOnAnInactiveObjectAndStopRoutineEndsOne) {
    parent->SetActive(false);
    // The refused call gives back a handle that tests false. Its body never runs either, since the
    // runner's log is still empty at the end of the test.
    EXPECT_FALSE(runner->StartRoutine(runner->Frames()));
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error).size(), 1u);
    parent->SetActive(true);
    bool flag = false;
    Engine::RoutineHandle h = runner->StartRoutine(runner->Until(&flag));
    Step(2);
    runner->StopRoutine(h);
    // Set after the stop, so a routine still waiting would resume in the next steps and write
    // "until".
    flag = true;
    Step(2);
    EXPECT_TRUE(runner->log.empty());
}

TEST_F(RoutinesTest, DelayedCallsSurviveDeactivationAndStopWithTheComponent) {
    runner->InvokeRepeating(&Runner::Tick, 0.1f, 0.1f);
    runner->Invoke(&Runner::Tick, 0.05f);
    EXPECT_TRUE(runner->IsInvoking(&Runner::Tick));
    // Deactivation stops routines but not delayed calls, so the ticks below are counted on an
    // inactive object.
    parent->SetActive(false);
    Step(10, 0.1f); // 1.0 s: the single call plus ten repeats
    EXPECT_EQ(runner->ticks, 11);
    // Cancels by method; the count must then stay at 11 through five more steps.
    runner->CancelInvoke(&Runner::Tick);
    Step(5, 0.1f);
    EXPECT_EQ(runner->ticks, 11);
    runner->InvokeRepeating(&Runner::Tick, 0.0f, 0.1f);
    Engine::Object::Destroy(runner);
    Step(5, 0.1f); // the component is gone; its repeating call must not run (ASan would catch it)
    EXPECT_EQ(Engine::SceneManager::FindObjectOfType<Runner>(), nullptr);
}

} // namespace
