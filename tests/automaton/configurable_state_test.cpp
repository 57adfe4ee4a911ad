// Tests of states built from transition tables.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "automaton/configurable_state.h"
#include "automaton/fsa.h"
#include "automaton/null_state.h"
#include "test_states.h"

namespace Corvane::FSA {
namespace {

using Testing::NamedState;

// Exercises states whose answers come from two tables, one mapping a trigger to a fixed target
// state and one mapping it to a function that computes the target. Most tests fill the tables of
// `start` with Add and question it through Answer, which calls the state directly, so the
// automaton is only an argument and need not be running. The terminal flag test runs the automaton
// itself, and the last test holds NullState to the same trigger contract.
struct ConfigurableStateTest : ::testing::Test {
    NamedState start{"Start"};
    NamedState simple{"Simple"};
    NamedState computed{"Computed"};
    // Declared after the states because it is built with the address of `start`.
    Fsa<char> fsa{&start};

    IState<char>* Answer(char trigger, bool* transits = nullptr) {
        // Starts as a non-null state, so a null result shows that the call itself cleared the
        // target.
        IState<char>* target = &start;
        bool result = static_cast<IState<char>&>(start).Trigger(fsa, trigger, target);
        if (transits)
            *transits = result;
        return target;
    }
};

TEST_F(ConfigurableStateTest, ComputedTransitionWinsOverSimpleOneAndSeesItsCall) {
    IFsa<char>* seenFsa = nullptr;
    char seenTrigger = 0;
    IState<char>* seenOriginal = nullptr;
    start.Add('b', simple);
    // The trigger 'b' now has an entry in both tables, and the function must be the one that
    // answers.
    start.Add('b', [&](IFsa<char>& f, const char& trigger, IState<char>& original) -> IState<char>* {
        seenFsa = &f;
        seenTrigger = trigger;
        seenOriginal = &original;
        return &computed;
    });

    bool transits = false;
    EXPECT_EQ(Answer('b', &transits), &computed);
    EXPECT_TRUE(transits);
    EXPECT_EQ(seenFsa, &fsa);
    EXPECT_EQ(seenTrigger, 'b');
    EXPECT_EQ(seenOriginal, &start);
}

TEST_F(ConfigurableStateTest, EnumeratesDistinctTriggersComputedTableFirst) {
    auto toStart = [this](IFsa<char>&, const char&, IState<char>&) -> IState<char>* { return &start; };
    start.Add('a', toStart);
    start.Add('b', toStart);
    start.Add('c', simple);
    start.Add('b', simple);
    // Here `computed` is a plain target state, so this entry goes into the simple table despite
    // its name.
    start.Add('a', computed); // replacing keeps the first position

    // The computed table gives a, b. The simple table holds c, b and a, of which only c is new, so
    // the result is a, b, c.
    EXPECT_EQ(start.Triggers(), (std::vector<char>{'a', 'b', 'c'}));
}

TEST_F(ConfigurableStateTest, RemoveClearsBothTablesAndUnknownTriggersGiveNoTarget) {
    start.Add('a', simple);
    start.Add('a', [this](IFsa<char>&, const char&, IState<char>&) -> IState<char>* { return &computed; });
    start.Add('b', simple);
    start.Add('c', computed);

    // The trigger 'a' sits in both tables; clearing only the computed one would let the simple
    // entry answer with `simple`.
    start.Remove('a');
    EXPECT_FALSE(start.ReactsOn('a'));
    EXPECT_TRUE(start.ReactsOn('b'));
    // Starts as true so that the false below must come from the call.
    bool transits = true;
    EXPECT_EQ(Answer('a', &transits), nullptr);
    EXPECT_FALSE(transits);
    EXPECT_EQ(Answer('b'), &simple);

    start.ClearTriggers();
    EXPECT_FALSE(start.ReactsOn('b'));
    EXPECT_FALSE(start.ReactsOn('c'));
    EXPECT_TRUE(start.Triggers().empty());
}

TEST_F(ConfigurableStateTest, TransitionMayRemoveItselfWhileItRuns) {
    std::string capture(64, 'x'); // too large to sit inside the function object
    start.Add('a', [this, capture](IFsa<char>&, const char& trigger, IState<char>&) -> IState<char>* {
        // Removes the table entry whose function is running. The next line still reads `capture`,
        // so the state has to keep the function alive until the call returns; otherwise this would
        // read freed memory.
        start.Remove(trigger);
        return capture.size() == 64 ? &computed : nullptr;
    });

    EXPECT_EQ(Answer('a'), &computed);
    EXPECT_FALSE(start.ReactsOn('a'));
}

TEST_F(ConfigurableStateTest, ReportsEveryTriggerWithItselfAsSenderEvenWithoutTransition) {
    start.Add('a', simple);
    std::vector<char> received;
    (void)start.TriggerReceived().Add([&](IState<char>& sender, const TriggerArgs<char>& args) {
        EXPECT_EQ(&sender, &start);
        EXPECT_EQ(args.Fsa, &fsa);
        received.push_back(args.Trigger);
    });

    Answer('a');
    // No table knows 'z', yet the event must be raised for it as well.
    Answer('z');

    EXPECT_EQ(received, (std::vector<char>{'a', 'z'}));
}

TEST_F(ConfigurableStateTest, TerminalFlagFollowsMakeTerminalAndShowsOnTheAutomaton) {
    EXPECT_FALSE(start.IsTerminal());
    fsa.Run();
    EXPECT_FALSE(fsa.IsInTerminalState());

    start.MakeTerminal();
    EXPECT_TRUE(start.IsTerminal());
    // There was no new run and no transition since the last check: the automaton reads the flag
    // from its current state on each query.
    EXPECT_TRUE(fsa.IsInTerminalState());

    start.MakeNonTerminal();
    EXPECT_FALSE(fsa.IsInTerminalState());
}

TEST_F(ConfigurableStateTest, EmptyTransitionIsRejected) {
    try {
        // An empty function is refused when added, not later when the trigger arrives. An
        // exception of another type would escape the catch and fail the test.
        start.Add('a', Transition<char>{});
        FAIL() << "no error";
    } catch (const ArgumentNullError& error) {
        EXPECT_EQ(error.ParamName(), "transition");
    }
    // The refused call left no entry behind.
    EXPECT_FALSE(start.ReactsOn('a'));
}

TEST(NullState, NeverMovesButReportsTriggers) {
    NullState<char> state;
    Fsa<char> fsa(&state);
    int received = 0;
    (void)state.TriggerReceived().Add([&](IState<char>&, const TriggerArgs<char>&) { ++received; });
    // Set to a real state first, so the null check below proves that NullState overwrites the
    // target.
    IState<char>* target = &state;

    EXPECT_FALSE(static_cast<IState<char>&>(state).Trigger(fsa, 'a', target));
    EXPECT_EQ(target, nullptr);
    EXPECT_EQ(received, 1);
}

} // namespace
} // namespace Corvane::FSA
