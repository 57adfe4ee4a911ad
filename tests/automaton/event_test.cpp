// Tests of the automaton library's multicast events.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "automaton/event.h"

namespace Corvane::FSA {
namespace {

// The same callable is added twice with another handler between, so a removal that matched by
// handler instead of by subscription would show. After the first one is removed, Raise(2) gives
// "other 2" and then "same 2".
TEST(Event, HandlersRunInSubscriptionOrderAndRemovalTakesOnlyThatSubscription) {
    Event<int> event;
    std::vector<std::string> calls;
    auto record = [&](int value) { calls.push_back("same " + std::to_string(value)); };
    Subscription first = event.Add(record);
    (void)event.Add([&](int value) { calls.push_back("other " + std::to_string(value)); });
    (void)event.Add(record);

    event.Raise(1);
    EXPECT_TRUE(event.Remove(first));
    // A subscription can be used up only once; a repeated removal reports false.
    EXPECT_FALSE(event.Remove(first));
    event.Raise(2);

    EXPECT_EQ(calls, (std::vector<std::string>{"same 1", "other 1", "same 1", "other 2", "same 2"}));
}

// The first handler changes the list while it is being raised. The removed "second" still runs in
// that raise, and the added "late" has to wait for the next one.
TEST(Event, RaiseCallsTheHandlersSubscribedWhenItStarted) {
    Event<> event;
    std::vector<std::string> calls;
    // Both are declared before the first handler because it captures them by reference, and second
    // gets its value only after that handler has been added.
    Subscription second;
    Subscription late;
    (void)event.Add([&] {
        calls.push_back("first");
        // Keeps the next raise from adding another "late" handler.
        if (!late)
            late = event.Add([&] { calls.push_back("late"); });
        event.Remove(second);
    });
    second = event.Add([&] { calls.push_back("second"); });

    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));

    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

// Adding a null handler gives a subscription that tests false and is not counted. A subscription
// from another event is refused, and that event keeps its handler.
TEST(Event, EmptyHandlersAndForeignSubscriptionsChangeNothing) {
    Event<> event;
    Event<> other;
    Subscription empty = event.Add(nullptr);
    Subscription foreign = other.Add([] {});

    EXPECT_FALSE(empty);
    EXPECT_EQ(event.HandlerCount(), 0u);
    EXPECT_FALSE(event.Remove(empty));
    EXPECT_FALSE(event.Remove(foreign));
    EXPECT_EQ(other.HandlerCount(), 1u);
}

} // namespace
} // namespace Corvane::FSA
