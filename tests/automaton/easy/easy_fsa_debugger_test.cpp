// The debugger's checks, and an authored automaton (three states, trigger assets, a terminal stopper and an
// object shown only in one state) driven through the debugger's FireTrigger.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "automaton/easy/easy_fsa_behaviour_updater.h"
#include "automaton/easy/easy_fsa_debugger.h"
#include "automaton/easy/easy_fsa_terminal_stopper.h"
#include "automaton/easy/easy_scene.h"
#include "automaton/easy/easy_state_only_object.h"
#include "platform/engine/core/lifecycle.h"
#include "support/engine_fixture.h"

namespace {

using namespace Corvane::FSA::Components::Easy;
using namespace Corvane::FSA::Testing;

// FireTrigger is first checked for its refusals, each leaving exactly one log entry, and then used
// to take an automaton to its terminal state. In the first test a table row decides which
// references are set and whether the automaton runs. In the second, one debugger keeps its
// automaton and gets a new trigger before each call, while an object shown only in Running makes
// the state changes visible. Both set the debugger's fields by registered name and need a Step
// before firing, because the automaton starts on its first frame.
class EasyFsaDebuggerTest : public TestSupport::EngineTest {};

TEST_F(EasyFsaDebuggerTest, RefusesWithoutAutomatonTriggerOrRun) {
    struct Case {
        bool withFsa;
        bool withTrigger;
        bool runOnStart;
        Engine::LogLevel level;
        std::string message;
    };
    // The third row lacks both references and expects the automaton's message, which fixes the
    // order of the checks. The last row has both but never starts, and is a warning instead of an
    // error.
    for (const Case& c : std::vector<Case>{{false, true, true, Engine::LogLevel::Error, "FSA is not attached."},
                                           {true, false, true, Engine::LogLevel::Error, "Trigger is not set."},
                                           {false, false, true, Engine::LogLevel::Error, "FSA is not attached."},
                                           {true, true, false, Engine::LogLevel::Warning, "FSA is not running."}}) {
        Engine::Runtime::Reset();
        log.Clear();
        EasyScene scene;
        EasyFsaDebugger* debugger = nullptr;
        {
            Engine::WakeBatch batch;
            scene = AuthorEasyScene(c.runOnStart);
            debugger = Engine::SceneObject::Create("Debugger")->AddComponent<EasyFsaDebugger>();
            if (c.withFsa)
                SetReference(*debugger, "_fsa", scene.fsa);
            if (c.withTrigger)
                SetReference(*debugger, "_triggerToFire", scene.go);
        }
        // Lets the automaton start where the row allows it, so the first three rows are refused
        // for the missing reference and not for a missing run.
        Step();
        debugger->FireTrigger();
        // Must be an ASSERT, since the checks below index entry 0. It also proves that a refusal
        // adds no second message.
        ASSERT_EQ(log.Entries().size(), 1u) << c.message;
        EXPECT_EQ(log.Entries()[0].level, c.level);
        EXPECT_EQ(log.Entries()[0].message, c.message);
        EXPECT_EQ(log.Entries()[0].context, "Debugger (Corvane::FSA::Components::Easy::EasyFsaDebugger)");
        // Go would lead from Idle to Running, so any other state shows that the refused trigger
        // never arrived.
        EXPECT_NE(scene.fsa->CurrentState(), scene.running);
    }
}

TEST_F(EasyFsaDebuggerTest, DrivesAnAuthoredAutomatonToItsTerminalState) {
    EasyScene scene;
    Engine::SceneObject* banner = nullptr;
    EasyFsaDebugger* debugger = nullptr;
    {
        Engine::WakeBatch batch;
        scene = AuthorEasyScene();
        scene.root->AddComponent<EasyFsaBehaviourUpdater>();
        scene.root->AddComponent<EasyFsaTerminalStopper>();
        banner = Engine::SceneObject::Create("Banner", scene.root);
        auto* onlyObject = scene.running->GetSceneObject()->AddComponent<EasyStateOnlyObject>();
        // In this mode the banner is active only in the listed state, so it turns on with Running
        // and off when Idle or Done is entered.
        SetValue(*onlyObject, "_mode", EasyStateOnlyObject::Mode::Active);
        SetReference(*onlyObject, "_targetObject", banner);
        AddReferences(*onlyObject, "_states", {scene.running});
        debugger = Engine::SceneObject::Create("Console")->AddComponent<EasyFsaDebugger>();
        SetReference(*debugger, "_fsa", scene.fsa);
    }
    Step();
    ASSERT_TRUE(scene.fsa->IsRunning());
    EXPECT_FALSE(banner->ActiveSelf());

    // The console calls the registered method, the way a developer console or a scene-bound event would.
    const Reflect::Method* fire = debugger->GetType().FindMethod("FireTrigger");
    ASSERT_NE(fire, nullptr);
    auto fireTrigger = [&](EasyTrigger* trigger) {
        // The trigger is a field of the debugger and not an argument, so it has to be replaced
        // before each call; the method is invoked with an empty argument list.
        SetReference(*debugger, "_triggerToFire", trigger);
        fire->invoke(debugger, {});
        Step();
    };

    fireTrigger(scene.go);
    EXPECT_EQ(scene.fsa->CurrentState(), scene.running);
    EXPECT_TRUE(banner->ActiveSelf());
    fireTrigger(scene.back);
    EXPECT_FALSE(banner->ActiveSelf());
    fireTrigger(scene.go);
    fireTrigger(scene.finish);
    // The stopper has ended the run by now, but the state stays at Done.
    EXPECT_EQ(scene.fsa->CurrentState(), scene.done);
    EXPECT_FALSE(scene.fsa->IsRunning());
    EXPECT_FALSE(banner->ActiveSelf());
    // Fired after the stop, so it is refused and the state cannot move.
    fireTrigger(scene.go);
    EXPECT_EQ(scene.fsa->CurrentState(), scene.done);

    // The refused fifth call leaves only the warning, with no "Firing trigger" line before it, so
    // the running check must come before that message.
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{"Firing trigger Go...", "Firing trigger Back...", "Firing trigger Go...",
                                        "Firing trigger Finish...", "FSA is not running."}));
}

} // namespace
