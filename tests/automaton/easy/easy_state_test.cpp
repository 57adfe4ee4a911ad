// Easy states and triggers: the first matching entry, entries without trigger or target, text of triggers.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "automaton/easy/easy_scene.h"
#include "automaton/easy/easy_state.h"
#include "platform/engine/core/lifecycle.h"
#include "support/engine_fixture.h"

namespace {

using namespace Corvane::FSA;
using namespace Corvane::FSA::Components::Easy;
using namespace Corvane::FSA::Testing;

// Checks how states choose a transition, what happens when a state is destroyed during a run, and
// which text a trigger gives. The automaton tests build the shared scene with run on start off,
// add entries while the wake batch is open, and then call Run themselves, so triggers can be fired
// without waiting for a frame. Steps are needed only where a destroyed object has to be gone.
class EasyStateTest : public TestSupport::EngineTest {};

TEST_F(EasyStateTest, TwoTransitionsForOneTriggerUseTheFirst) {
    EasyScene scene;
    {
        Engine::WakeBatch batch;
        scene = AuthorEasyScene(false);
        // The scene already has Go leading to Running as the first entry, so this one lands at
        // index 1 and must never be chosen.
        AddTransition(*scene.idle, scene.go, scene.done);
    }
    scene.fsa->Run();
    scene.fsa->Trigger(scene.go);
    EXPECT_EQ(scene.fsa->CurrentState(), scene.running);
    ASSERT_EQ(scene.idle->Transitions().size(), 2u);
    EXPECT_EQ(scene.idle->Transitions()[1].State.Get(), scene.done);
}

TEST_F(EasyStateTest, EntriesWithoutTriggerOrTargetMoveNowhere) {
    EasyScene scene;
    {
        Engine::WakeBatch batch;
        scene = AuthorEasyScene(false);
        // Paired with a target, so firing a null trigger would reach Done if null were matched
        // against the empty trigger.
        AddTransition(*scene.idle, nullptr, scene.done);
        AddTransition(*scene.idle, scene.back, nullptr);
    }
    std::vector<std::string> received;
    (void)scene.idle->TriggerReceived().Add([&](IState<EasyTrigger*>& sender, const TriggerArgs<EasyTrigger*>& args) {
        // The cast gives the address of the interface part of the component, the same pointer type
        // as the sender.
        EXPECT_EQ(&sender, static_cast<IState<EasyTrigger*>*>(scene.idle));
        // The automaton that asked: the component's inner one, in the state it was asked in.
        EXPECT_EQ(args.Fsa->CurrentState(), static_cast<IState<EasyTrigger*>*>(scene.idle));
        received.push_back(ToString(args.Trigger));
    });
    scene.fsa->Run();
    scene.fsa->Trigger(nullptr);
    scene.fsa->Trigger(scene.back);
    scene.fsa->Trigger(scene.finish);
    EXPECT_EQ(scene.fsa->CurrentState(), scene.idle);
    // A state reports each trigger it is asked about, even one that leads nowhere. The null
    // trigger reads as empty text, and Finish is reported although Idle has no entry for it.
    EXPECT_EQ(received, (std::vector<std::string>{"", "Back", "Finish"}));
}

TEST_F(EasyStateTest, ADestroyedCurrentStateStopsTheAutomatonAndIsNeverCalled) {
    EasyScene scene;
    {
        Engine::WakeBatch batch;
        scene = AuthorEasyScene(false);
    }
    int stopped = 0;
    (void)scene.fsa->Stopped().Add([&](IFsa<EasyTrigger*>&) { ++stopped; });
    scene.fsa->Run();
    scene.fsa->Trigger(scene.go);
    ASSERT_EQ(scene.fsa->CurrentState(), scene.running);
    Engine::Object::Destroy(scene.running->GetSceneObject());
    // Destroy is deferred, so a frame has to pass before the state is really gone.
    Step();

    scene.fsa->Trigger(scene.finish);
    EXPECT_EQ(scene.fsa->CurrentState(), nullptr);
    EXPECT_FALSE(scene.fsa->IsRunning());
    EXPECT_FALSE(scene.fsa->IsInTerminalState());
    // The listener must hear the stop exactly once, although both a frame and a trigger have
    // followed the destruction.
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"The current state was destroyed; the automaton stops."});

    // Its initial state still lives: it runs again from there.
    scene.fsa->Run();
    EXPECT_EQ(scene.fsa->CurrentState(), scene.idle);
    Engine::Object::Destroy(scene.idle->GetSceneObject());
    Step();
    EXPECT_EQ(scene.fsa->InitialState(), nullptr) << "a destroyed initial state is let go of too";
}

TEST_F(EasyStateTest, StateWithoutListHasNoTransitions) {
    auto* state = Engine::SceneObject::Create("Lonely")->AddComponent<EasyState>();
    EXPECT_TRUE(state->Transitions().empty());
    EXPECT_FALSE(state->IsTerminal());
}

TEST_F(EasyStateTest, TriggerTextIsTheOverriddenNameOnlyWhenSwitchedOn) {
    struct Case {
        bool overrideName;
        std::string overridenName;
        std::string expected;
    };
    // With the switch off, the object's name is used and "Ignored" has no effect. With it on, the
    // override is taken as it is, so an empty one gives empty text and does not fall back to
    // "Jump".
    for (const Case& c : std::vector<Case>{{false, "Ignored", "Jump"}, {true, "Leap", "Leap"}, {true, "", ""}}) {
        EasyTrigger* trigger = NewTrigger("Jump");
        SetValue(*trigger, "_overrideName", c.overrideName);
        SetValue(*trigger, "_overridenName", c.overridenName);
        EXPECT_EQ(ToString(trigger), c.expected);
        EXPECT_EQ(trigger->GetHashCode(), trigger->GetInstanceID());
    }
    EXPECT_EQ(ToString(static_cast<EasyTrigger*>(nullptr)), "");
    // Built directly and never named, so its text is empty.
    EXPECT_EQ(EasyTrigger().ToString(), "");
}

} // namespace
