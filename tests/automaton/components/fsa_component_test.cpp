// The automaton component: forwarding before and after waking, its own events, and silence while disabled.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "automaton/easy/easy_fsa.h"
#include "automaton/easy/easy_scene.h"
#include "platform/engine/core/lifecycle.h"
#include "support/engine_fixture.h"

namespace {

using namespace Corvane::FSA;
using namespace Corvane::FSA::Components::Easy;
using Corvane::FSA::Testing::AuthorEasyScene;
using Corvane::FSA::Testing::EasyScene;

// Checks an EasyFsa component on real scene objects: what it passes on to its automaton and which
// events it raises in its own name. ComponentRecorder turns each event into a line of text, so one
// list comparison covers both content and order. Tests that need a whole automaton author it
// inside a WakeBatch, attach the recorder once the batch has closed, and only then call Run, so
// the first events are recorded too.
class FsaComponentTest : public TestSupport::EngineTest {};

/// Writes the component's own events as "ran", "stopped", "trigger Go", "Idle->Running" and checks the sender.
struct ComponentRecorder {
    // The handlers capture `this` and are not removed here, so a recorder must stay at its address
    // for as long as the component may raise events.
    explicit ComponentRecorder(EasyFsa& fsa) : fsa(fsa) {
        (void)fsa.Ran().Add([this](IFsa<EasyTrigger*>& sender) { Add(sender, "ran"); });
        (void)fsa.Stopped().Add([this](IFsa<EasyTrigger*>& sender) { Add(sender, "stopped"); });
        (void)fsa.TriggerReceived().Add([this](IFsa<EasyTrigger*>& sender, EasyTrigger* const& trigger) {
            Add(sender, "trigger " + trigger->ToString());
        });
        (void)fsa.StateChanged().Add([this](IFsa<EasyTrigger*>& sender, const StateChangeArgs<EasyTrigger*>& args) {
            Add(sender, Name(args.OldState) + "->" + Name(args.NewState));
        });
    }
    void Add(IFsa<EasyTrigger*>& sender, std::string line) {
        // Compares addresses as interface pointers: an event that named the inner automaton as its
        // sender instead of the component would fail here.
        EXPECT_EQ(&sender, static_cast<IFsa<EasyTrigger*>*>(&fsa));
        lines.push_back(std::move(line));
    }
    // A state reached through the interface need not be a component, hence the dynamic_cast. A
    // null state gives an empty name, so entering the initial state reads "->Idle".
    static std::string Name(IState<EasyTrigger*>* state) {
        auto* component = dynamic_cast<EasyStateBase*>(state);
        return component ? component->GetSceneObject()->GetName() : "";
    }

    EasyFsa& fsa;
    std::vector<std::string> lines;
};

TEST_F(FsaComponentTest, BeforeWakingReadsNothingAndRefusesToRun) {
    auto* holder = Engine::SceneObject::Create("Holder");
    // Must come before AddComponent: on an inactive object the component does not wake, which is
    // the condition under test.
    holder->SetActive(false);
    auto* fsa = holder->AddComponent<EasyFsa>();
    auto* state = Engine::SceneObject::Create("State")->AddComponent<EasyState>();

    fsa->SetInitialState(state);
    EXPECT_EQ(fsa->InitialState(), nullptr);
    EXPECT_EQ(fsa->CurrentState(), nullptr);
    EXPECT_FALSE(fsa->IsRunning());
    EXPECT_FALSE(fsa->IsInTerminalState());

    fsa->Run();
    fsa->Trigger(nullptr);
    fsa->Stop();
    // Run, Trigger and Stop each log one error and return without throwing.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error), std::vector<std::string>(3, "FSA was not initialized yet."));
    EXPECT_EQ(log.Entries().front().context, "Holder (Corvane::FSA::Components::Easy::EasyFsa)");
}

TEST_F(FsaComponentTest, RaisesItsOwnEventsWithItselfAsSender) {
    EasyScene scene;
    {
        Engine::WakeBatch batch;
        scene = AuthorEasyScene(false);
    }
    ComponentRecorder recorder(*scene.fsa);
    scene.fsa->Run();
    scene.fsa->Trigger(scene.go);
    scene.fsa->Stop();
    // The order matters: "ran" precedes the entry into the initial state, and a trigger is
    // reported after the state change it caused.
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"ran", "->Idle", "Idle->Running", "trigger Go", "stopped"}));
    // Stopping does not clear the current state.
    EXPECT_EQ(scene.fsa->CurrentState(), scene.running);
}

TEST_F(FsaComponentTest, DisabledComponentRaisesNothingWhileItsAutomatonMoves) {
    EasyScene scene;
    {
        Engine::WakeBatch batch;
        scene = AuthorEasyScene(false);
    }
    ComponentRecorder recorder(*scene.fsa);
    scene.fsa->Run();
    // Drops "ran" and "->Idle", so the emptiness check below covers only the disabled period.
    recorder.lines.clear();

    scene.fsa->SetEnabled(false);
    scene.fsa->Trigger(scene.go);
    scene.fsa->Trigger(scene.finish);
    // Both triggers got through while disabled, Idle to Running to Done: disabling silences the
    // events, not the forwarding.
    EXPECT_EQ(scene.fsa->CurrentState(), scene.done);
    EXPECT_TRUE(scene.fsa->IsInTerminalState());
    EXPECT_TRUE(recorder.lines.empty());

    scene.fsa->SetEnabled(true);
    scene.fsa->Stop();
    // Only the new event arrives; the moves missed while disabled are not replayed.
    EXPECT_EQ(recorder.lines, std::vector<std::string>{"stopped"});
}

TEST_F(FsaComponentTest, RunWithoutInitialStateThrowsLikeTheAutomaton) {
    Engine::SceneObject* holder = nullptr;
    {
        Engine::WakeBatch batch;
        holder = Engine::SceneObject::Create("Holder");
        // With the automatic start off, the explicit Run below is the call that meets the missing
        // initial state.
        Corvane::FSA::Testing::SetValue(*holder->AddComponent<EasyFsa>(), "_runOnStart", false);
    }
    EXPECT_THROW(holder->GetComponent<EasyFsa>()->Run(), InvalidOperationError);
}

} // namespace
