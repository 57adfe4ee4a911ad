// Tests of the automaton: running, stopping, triggers, events, errors and re-entrant triggering.
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "automaton/fsa.h"
#include "automaton/null_state.h"
#include "test_states.h"

namespace Corvane::FSA {
namespace {

using Lines = std::vector<std::string>;
using Testing::EventRecorder;
using Testing::NamedState;

// A --x--> B --y--> C, A --y--> C; B moves to itself on 's'.
struct FsaTest : ::testing::Test {
    FsaTest() {
        a.Add('x', b);
        a.Add('y', c);
        b.Add('y', c);
        b.Add('s', b);
    }

    // Declaration order matters from here on: fsa is built with the address of a, and events
    // subscribes to fsa in its constructor, so each must come after what it uses.
    NamedState a{"A"};
    NamedState b{"B"};
    NamedState c{"C"};
    Fsa<char> fsa{&a};
    EventRecorder events{fsa};
};

// The second Run must be ignored: it would otherwise add another "ran" and "->A". The first state
// is reported as a change from no state.
TEST_F(FsaTest, RunReportsRanThenChangeFromNoneAndOnlyOnce) {
    fsa.Run();
    fsa.Run();

    EXPECT_TRUE(fsa.IsRunning());
    EXPECT_EQ(fsa.CurrentState(), &a);
    EXPECT_EQ(events.lines, (Lines{"ran", "->A"}));
}

// A change is reported before the trigger that caused it. A trigger without a transition, such as
// 'q' in B, still gives its own line but no change line.
TEST_F(FsaTest, TriggersMoveBetweenStatesAndEveryTriggerIsReported) {
    fsa.Run();
    events.lines.clear();

    fsa.Trigger('x'); // A -> B
    fsa.Trigger('q'); // B does not react
    fsa.Trigger('s'); // B -> B is still a change
    fsa.Trigger('y'); // B -> C

    EXPECT_EQ(fsa.CurrentState(), &c);
    EXPECT_EQ(events.lines, (Lines{"A->B", "trigger x", "trigger q", "B->B", "trigger s", "B->C", "trigger y"}));
}

// Follows one automaton through not started, running, stopped and running again. Triggers outside
// a run leave no line at all, the second Stop adds no "stopped", and the new run begins at A
// although the last one ended in B.
TEST_F(FsaTest, StoppedAutomatonIgnoresTriggersAndRunRestartsFromInitialState) {
    fsa.Trigger('x');
    EXPECT_TRUE(events.lines.empty());
    EXPECT_EQ(fsa.CurrentState(), nullptr);

    fsa.Run();
    fsa.Trigger('x');
    fsa.Stop();
    fsa.Stop();
    fsa.Trigger('y');
    EXPECT_FALSE(fsa.IsRunning());
    // Stopping keeps the current state readable; it is the next Run that replaces it.
    EXPECT_EQ(fsa.CurrentState(), &b);

    fsa.Run();
    EXPECT_EQ(fsa.CurrentState(), &a);
    EXPECT_EQ(events.lines, (Lines{"ran", "->A", "A->B", "trigger x", "stopped", "ran", "->A"}));
}

// Being terminal is only something to ask about. C still answers 'z', and the terminal flag
// follows the current state, so it turns false once the automaton is back in A.
TEST_F(FsaTest, TerminalStateKeepsRunningAndReceivingTriggers) {
    c.MakeTerminal();
    c.Add('z', a);
    fsa.Run();
    fsa.Trigger('y');
    EXPECT_TRUE(fsa.IsInTerminalState());
    EXPECT_TRUE(fsa.IsRunning());

    fsa.Trigger('z');
    EXPECT_EQ(fsa.CurrentState(), &a);
    EXPECT_FALSE(fsa.IsInTerminalState());
}

// The refused call must also leave the earlier initial state in place, which the last line checks.
TEST_F(FsaTest, InitialStateCanChangeOnlyWhileStopped) {
    fsa.SetInitialState(&b);
    fsa.Run();
    EXPECT_EQ(fsa.CurrentState(), &b);
    EXPECT_THROW(fsa.SetInitialState(&c), InvalidOperationError);
    EXPECT_EQ(fsa.InitialState(), &b);
}

// One failing call with the exact text its exception must carry; the name appears in the trace
// when a case fails.
struct ErrorCase {
    const char* name;
    std::function<void()> action;
    std::string message;
};

// The table mixes two exception types, so each has its own catch. The null argument error is also
// asked for its parameter name. Its message holds that name as well, in the "(Parameter
// 'initialState')" part.
TEST(FsaErrors, FailuresCarryTheirFixedMessages) {
    NullState<char> state;
    Fsa<char> running(&state);
    running.Run();
    // Construction without an argument is allowed and leaves the initial state unset, while
    // passing null explicitly is refused in the first case.
    Fsa<char> empty;
    const ErrorCase cases[] = {
        {"construction without a state", [] { Fsa<char> fsa(nullptr); },
         "Value cannot be null. (Parameter 'initialState')"},
        {"run without an initial state", [&] { empty.Run(); }, "Initial state is not set."},
        {"initial state set while running", [&] { running.SetInitialState(nullptr); },
         "Initial state cannot be changed when FSA is running."},
    };
    for (const ErrorCase& errorCase : cases) {
        SCOPED_TRACE(errorCase.name);
        try {
            errorCase.action();
            // Reached only if the action did not throw. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const ArgumentNullError& error) {
            EXPECT_EQ(error.ParamName(), "initialState");
            EXPECT_EQ(error.what(), errorCase.message);
        } catch (const InvalidOperationError& error) {
            EXPECT_EQ(error.what(), errorCase.message);
        }
    }
    // The third case tried to set null on the running automaton; its state must have survived
    // that.
    EXPECT_EQ(running.InitialState(), &state);
}

// Run without an initial state throws, yet the automaton then counts as running with no current
// state. A trigger in that condition is reported but moves nothing, and Stop followed by a valid
// initial state brings it back to normal.
TEST_F(FsaTest, FailedRunLeavesItRunningWithoutStateUntilStopped) {
    fsa.Run();
    fsa.Trigger('x');
    fsa.Stop();
    // While stopped, null is accepted here; the error comes only at the next Run.
    fsa.SetInitialState(nullptr);
    events.lines.clear();

    EXPECT_THROW(fsa.Run(), InvalidOperationError);
    EXPECT_TRUE(fsa.IsRunning());
    EXPECT_EQ(fsa.CurrentState(), nullptr);
    EXPECT_FALSE(fsa.IsInTerminalState());

    fsa.Trigger('y');
    fsa.Stop();
    fsa.SetInitialState(&a);
    fsa.Run();
    EXPECT_EQ(fsa.CurrentState(), &a);
    // The list was cleared before the failed Run and starts with "trigger y", so that Run raised
    // neither "ran" nor a change.
    EXPECT_EQ(events.lines, (Lines{"trigger y", "stopped", "ran", "->A"}));
}

// A transition may be a function that picks the target at run time. When it returns null the
// automaton stays in A and reports no change, unlike a move from a state to itself, which is
// reported.
TEST_F(FsaTest, TransitionWithoutTargetKeepsTheCurrentState) {
    a.Add('n', [](IFsa<char>&, const char&, IState<char>&) -> IState<char>* { return nullptr; });
    fsa.Run();
    events.lines.clear();

    fsa.Trigger('n');

    EXPECT_EQ(fsa.CurrentState(), &a);
    EXPECT_EQ(events.lines, (Lines{"trigger n"}));
}

// Triggers are handled at once, not queued. The change to B is reported, its handler fires 'y',
// and that trigger runs to its end, including its own report, before 'x' is reported.
TEST_F(FsaTest, TriggerFromStateChangeHandlerIsHandledBeforeTheOuterTriggerIsReported) {
    (void)fsa.StateChanged().Add([this](IFsa<char>& sender, const StateChangeArgs<char>& args) {
        if (args.NewState == &b)
            sender.Trigger('y');
    });
    fsa.Run();
    events.lines.clear();

    fsa.Trigger('x');

    EXPECT_EQ(fsa.CurrentState(), &c);
    EXPECT_EQ(events.lines, (Lines{"A->B", "B->C", "trigger y", "trigger x"}));
}

// Here the inner trigger comes from the state itself, before the outer change is made. 'y' moves A
// to C, then the answer to 'x', which is B, is still carried out. The change is reported as
// "C->B", although C has no such transition.
TEST_F(FsaTest, TriggerFromStateHandlerMovesFirstAndTheOuterChangeStartsFromWhereItLeft) {
    bool once = false;
    (void)a.TriggerReceived().Add([&](IState<char>&, const TriggerArgs<char>& args) {
        // The inner 'y' is delivered to A as well and calls this handler again; without the flag
        // it would trigger without end.
        if (!std::exchange(once, true))
            args.Fsa->Trigger('y');
    });
    fsa.Run();
    events.lines.clear();

    fsa.Trigger('x'); // A answers B, but its handler first moves the automaton A -> C

    EXPECT_EQ(fsa.CurrentState(), &b);
    EXPECT_EQ(events.lines, (Lines{"A->C", "trigger y", "C->B", "trigger x"}));
}

TEST_F(FsaTest, EventSenderIsTheAutomaton) {
    std::vector<IFsa<char>*> senders;
    // The four events pass different arguments after the sender, so the handler takes whatever
    // follows and ignores it.
    auto record = [&](IFsa<char>& sender, auto&&...) { senders.push_back(&sender); };
    (void)fsa.Ran().Add(record);
    (void)fsa.Stopped().Add(record);
    (void)fsa.TriggerReceived().Add(record);
    (void)fsa.StateChanged().Add(record);

    fsa.Run();
    fsa.Trigger('x');
    fsa.Stop();

    // Five calls: ran, the change from no state to A, the change from A to B, the trigger and
    // stopped.
    EXPECT_EQ(senders, (std::vector<IFsa<char>*>(5, &fsa)));
}

// Lookups use freshly built arguments, so they succeed only if equality and hash depend on the two
// state pointers. Their order counts: A to B is in the set, B to A is not. Arguments with both
// states null hash to 0.
TEST_F(FsaTest, StateChangeArgsCompareAndHashByStateIdentity) {
    using Args = StateChangeArgs<char>;
    std::unordered_set<Args> seen{Args{&a, &b}, Args{nullptr, &a}};

    EXPECT_EQ(seen.count(Args{&a, &b}), 1u);
    EXPECT_EQ(seen.count(Args{nullptr, &a}), 1u);
    EXPECT_EQ(seen.count(Args{&b, &a}), 0u);
    EXPECT_NE((Args{&a, &b}), (Args{&a, &c}));
    EXPECT_EQ(std::hash<Args>{}(Args{}), 0u);
}

} // namespace
} // namespace Corvane::FSA
