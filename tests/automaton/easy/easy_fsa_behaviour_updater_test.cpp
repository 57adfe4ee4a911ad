// Running on start, the updater's per-frame calls, transition listeners, the terminal stopper and state-only objects.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "automaton/easy/easy_fsa_behaviour_updater.h"
#include "automaton/easy/easy_fsa_terminal_stopper.h"
#include "automaton/easy/easy_scene.h"
#include "automaton/easy/easy_state_behaviour.h"
#include "automaton/easy/easy_state_only_object.h"
#include "automaton/easy/typed_easy_transition_listener.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/time.h"
#include "support/engine_fixture.h"

namespace {

using namespace Corvane::FSA;
using namespace Corvane::FSA::Components::Easy;
using namespace Corvane::FSA::Testing;

// Each test builds a small automaton of Idle, Running and Done, steps frames or fires triggers,
// and compares what its components recorded, or the resulting state, with expected values. The
// recording components turn a call into text through NameOf, which gives the scene object's name
// for a state that is a component and "none" for null or any other state. Components are added
// inside a wake batch, so their references and flags are set before anything wakes. The first Step
// then starts an automaton set to run on start; triggers fired after that take effect at once,
// without another Step.
std::string NameOf(IState<EasyTrigger*>* state) {
    auto* component = dynamic_cast<EasyStateBase*>(state);
    return component ? component->GetSceneObject()->GetName() : "none";
}

class CountingBehaviour final : public EasyStateBehaviour {
public:
    std::vector<std::string> calls;
    // Only declared here; the definition after the class does the registering.
    static const Reflect::Registrar _registration;

protected:
    void OnUpdate(float deltaTime, IFsa<EasyTrigger*>& fsa) override {
        // std::to_string prints six decimals, so 0.05f gives "update Running 0.050000". Expected
        // texts are built with the same function and must stay so.
        calls.push_back("update " + NameOf(fsa.CurrentState()) + " " + std::to_string(deltaTime));
    }
    void OnFixedUpdate(float deltaTime, IFsa<EasyTrigger*>& fsa) override {
        calls.push_back("fixed " + NameOf(fsa.CurrentState()) + " " + std::to_string(deltaTime));
    }
};

// Keeps the changes that pass its filters as "old->new", in order. The first run has no old state
// and reads "none->Idle".
class RecordingListener final : public EasyTransitionListener {
public:
    std::vector<std::string> calls;

protected:
    void TransitionAction(IFsa<EasyTrigger*>&, IState<EasyTrigger*>* oldState,
                          IState<EasyTrigger*>* newState) override {
        calls.push_back(NameOf(oldState) + "->" + NameOf(newState));
    }
};

// Takes both states by reference, so a change with no old state cannot be handed to it. That is
// why "none->Idle" is missing from its expected calls.
class StateToStateListener final : public TypedEasyTransitionListener<EasyState, EasyState> {
public:
    std::vector<std::string> calls;

protected:
    void TransitionAction(IFsa<EasyTrigger*>&, EasyState& oldState, EasyState& newState) override {
        calls.push_back(NameOf(&oldState) + "->" + NameOf(&newState));
    }
};

// Static initialisation runs this before the tests use the class. Naming the base links the type
// to EasyStateBehaviour, whose fields a test sets by name.
const Reflect::Registrar CountingBehaviour::_registration =
    Reflect::Class<CountingBehaviour>("Tests::CountingBehaviour").Base<EasyStateBehaviour>();

class EasyFsaBehaviourUpdaterTest : public TestSupport::EngineTest {
protected:
    /// The scene with an updater on the automaton's object; `extra` adds components before anything wakes.
    template <typename F>
    void Build(F&& extra) {
        // The batch lasts until Build returns, so it also covers extra. The scene is assigned
        // before extra runs, which lets the callbacks use its objects.
        Engine::WakeBatch batch;
        scene = AuthorEasyScene();
        scene.root->AddComponent<EasyFsaBehaviourUpdater>();
        extra();
    }

    // Plain pointers to objects the engine owns. Each Build overwrites them, so take them from
    // here after building and not before.
    EasyScene scene;
};

TEST_F(EasyFsaBehaviourUpdaterTest, RunsOnStartOnlyWithAnInitialState) {
    struct Case {
        bool runOnStart;
        bool withInitialState;
        bool running;
        std::vector<std::string> errors;
    };
    // The columns are run on start, initial state set, expected running and expected errors. Only
    // the second case is asked to run with nothing to start from, so only it logs an error.
    for (const Case& c : std::vector<Case>{{true, true, true, {}},
                                           {true, false, false, {"Initial state is not set, cannot run now."}},
                                           {false, true, false, {}}}) {
        Engine::Runtime::Reset();
        // The error list is compared as a whole, so the message logged by the second case must be
        // gone before the third, which expects none.
        log.Clear();
        {
            // The inner scope closes the batch before the first check, so the automaton has woken
            // but has not had its first frame.
            Engine::WakeBatch batch;
            scene = AuthorEasyScene(c.runOnStart);
            if (!c.withInitialState)
                SetReference(*scene.fsa, "_initialState", nullptr);
        }
        // Waking alone must not run it; the Step below does.
        EXPECT_FALSE(scene.fsa->IsRunning());
        Step();
        EXPECT_EQ(scene.fsa->IsRunning(), c.running);
        EXPECT_EQ(scene.fsa->CurrentState(), c.running ? scene.idle : nullptr);
        EXPECT_EQ(log.Messages(Engine::LogLevel::Error), c.errors);
    }
}

TEST_F(EasyFsaBehaviourUpdaterTest, BehavioursRunOnlyInAcceptedStatesWhileSwitchedOn) {
    CountingBehaviour* behaviour = nullptr;
    Build([&] {
        behaviour = Engine::SceneObject::Create("Behaviour", scene.running->GetSceneObject())
                        ->AddComponent<CountingBehaviour>();
        // Set through the registered field while the batch is open, so the behaviour wakes already
        // switched on.
        SetValue(*behaviour, "_enabled", true);
        behaviour->AddAcceptedState(scene.running);
    });
    Step(2, 0.05f); // starts and runs in Idle: nothing
    EXPECT_TRUE(behaviour->calls.empty());

    // The state changes inside this call, so the single frame that follows already finds the
    // automaton in Running.
    scene.fsa->Trigger(scene.go);
    Step(1, 0.05f);
    // Fixed steps come before the frame's update; how many fit in the frame depends on the accumulator.
    ASSERT_GE(behaviour->calls.size(), 2u);
    EXPECT_EQ(behaviour->calls.back(), "update Running " + std::to_string(0.05f));
    // The bound i + 1 leaves out the last entry, which is the update checked above. With three
    // calls, entries 0 and 1 must be fixed steps.
    for (std::size_t i = 0; i + 1 < behaviour->calls.size(); ++i)
        EXPECT_EQ(behaviour->calls[i], "fixed Running " + std::to_string(Engine::Time::FixedDeltaTime()));

    behaviour->calls.clear();
    // Two quiet frames follow, one with the behaviour off and one with both updater switches off.
    // The list is checked once after both, so a call in either frame fails the test.
    behaviour->Enabled(false);
    Step(1, 0.05f);
    behaviour->Enabled(true);
    auto* updater = scene.root->GetComponent<EasyFsaBehaviourUpdater>();
    updater->UpdateEnabled = false;
    updater->FixedUpdateEnabled = false;
    Step(1, 0.05f);
    EXPECT_TRUE(behaviour->calls.empty());

    // Fixed updates stay off from here on, so only the per-frame update could still reach the
    // behaviour.
    updater->UpdateEnabled = true;
    // This was the only accepted state. An empty list accepts no state, so the frame in Running
    // adds nothing.
    behaviour->RemoveAcceptedState(scene.running);
    Step(1, 0.05f);
    scene.fsa->Stop();
    // The state is accepted again, which leaves the stopped automaton as the only reason for
    // silence in the last frame.
    behaviour->AddAcceptedState(scene.running);
    Step(1, 0.05f);
    EXPECT_TRUE(behaviour->calls.empty());
}

TEST_F(EasyFsaBehaviourUpdaterTest, ListenersFilterOldAndNewStates) {
    RecordingListener* any = nullptr;
    RecordingListener* intoIdleFromRunning = nullptr;
    StateToStateListener* typed = nullptr;
    Build([&] {
        any = scene.root->AddComponent<RecordingListener>();
        intoIdleFromRunning = scene.idle->GetSceneObject()->AddComponent<RecordingListener>();
        // With both switches off, a change must match a listed old state and a listed new state.
        intoIdleFromRunning->AcceptAnyOld = false;
        intoIdleFromRunning->AcceptAnyNew = false;
        intoIdleFromRunning->AddAcceptedOldState(scene.running);
        intoIdleFromRunning->AddAcceptedNewState(scene.idle);
        intoIdleFromRunning->AddAcceptedNewState(scene.done);
        // Done is added and taken out again, so Running->Done must not be recorded although its
        // old state matches.
        intoIdleFromRunning->RemoveAcceptedNewState(scene.done);
        typed = scene.done->GetSceneObject()->AddComponent<StateToStateListener>();
    });
    Step(); // runs: none -> Idle
    scene.fsa->Trigger(scene.go);
    scene.fsa->Trigger(scene.back);
    scene.fsa->Trigger(scene.go);
    scene.fsa->Trigger(scene.finish);
    EXPECT_EQ(any->calls, (std::vector<std::string>{"none->Idle", "Idle->Running", "Running->Idle", "Idle->Running",
                                                    "Running->Done"}));
    EXPECT_EQ(intoIdleFromRunning->calls, std::vector<std::string>{"Running->Idle"});
    EXPECT_EQ(typed->calls,
              (std::vector<std::string>{"Idle->Running", "Running->Idle", "Idle->Running", "Running->Done"}));

    any->calls.clear();
    auto* updater = scene.root->GetComponent<EasyFsaBehaviourUpdater>();
    updater->StateChangeEnabled = false;
    // Running again goes back to the initial state, so the automaton is in Idle for the triggers
    // below even though no listener heard the change.
    scene.fsa->Stop();
    scene.fsa->Run();
    EXPECT_TRUE(any->calls.empty());

    // A disabled updater is no longer subscribed; enabled again it is subscribed once.
    updater->StateChangeEnabled = true;
    updater->SetEnabled(false);
    // Moves to Running unheard, which is why the one change recorded after enabling starts from
    // Running.
    scene.fsa->Trigger(scene.go);
    EXPECT_TRUE(any->calls.empty());
    updater->SetEnabled(true);
    scene.fsa->Trigger(scene.back);
    EXPECT_EQ(any->calls, std::vector<std::string>{"Running->Idle"});
}

TEST_F(EasyFsaBehaviourUpdaterTest, TerminalStopperStopsOnlyInTerminalStates) {
    Build([&] { scene.root->AddComponent<EasyFsaTerminalStopper>(); });
    Step();
    scene.fsa->Trigger(scene.go);
    scene.fsa->Trigger(scene.back);
    // Two changes between states that are not terminal must leave it running.
    EXPECT_TRUE(scene.fsa->IsRunning());
    scene.fsa->Trigger(scene.go);
    scene.fsa->Trigger(scene.finish);
    EXPECT_FALSE(scene.fsa->IsRunning());
    // Stopping keeps the current state, so Done can still be read after the run has ended.
    EXPECT_EQ(scene.fsa->CurrentState(), scene.done);
}

TEST_F(EasyFsaBehaviourUpdaterTest, StateOnlyObjectFollowsItsModeOnEveryChange) {
    struct Case {
        EasyStateOnlyObject::Mode mode;
        /// Active flag of the target after the run (Idle), then in Running, then back in Idle.
        std::vector<bool> expected;
    };
    for (const Case& c : std::vector<Case>{{EasyStateOnlyObject::Mode::Inactive, {true, false, true}},
                                           {EasyStateOnlyObject::Mode::Active, {false, true, false}}}) {
        Engine::Runtime::Reset();
        Engine::SceneObject* banner = nullptr;
        Build([&] {
            banner = Engine::SceneObject::Create("Banner", scene.root);
            // The target starts opposite to what Idle should give. Otherwise the first reading
            // could match without the component having done anything.
            banner->SetActive(!c.expected[0]);
            auto* onlyObject = scene.running->GetSceneObject()->AddComponent<EasyStateOnlyObject>();
            SetValue(*onlyObject, "_mode", c.mode);
            SetReference(*onlyObject, "_targetObject", banner);
            AddReferences(*onlyObject, "_states", {scene.running});
        });
        std::vector<bool> seen;
        Step();
        // Read straight after each change, with no Step after a trigger, so the flag must follow
        // within the Trigger call.
        seen.push_back(banner->ActiveSelf());
        scene.fsa->Trigger(scene.go);
        seen.push_back(banner->ActiveSelf());
        scene.fsa->Trigger(scene.back);
        seen.push_back(banner->ActiveSelf());
        EXPECT_EQ(seen, c.expected);
    }
}

TEST_F(EasyFsaBehaviourUpdaterTest, DestroyedBehavioursAreSkipped) {
    RecordingListener* listener = nullptr;
    Build([&] { listener = scene.idle->GetSceneObject()->AddComponent<RecordingListener>(); });
    Step();
    // Destroyed after the first change has already been passed around, so the next change must get
    // past a listener that was present before and is now gone.
    Engine::Object::DestroyImmediate(listener);
    scene.fsa->Trigger(scene.go);
    EXPECT_EQ(scene.fsa->CurrentState(), scene.running);
}

} // namespace
