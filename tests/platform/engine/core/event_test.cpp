// Events: subscription order, snapshot during a raise, removal by identity, destroyed targets skipped.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/event.h"
#include "support/engine_fixture.h"

namespace {

using Calls = std::vector<std::string>;

// Appends its scene object's name to a list owned by the test, so the trace shows whose handler
// ran. `calls` must be set before a raise, because OnRaised dereferences it unchecked.
class Listener : public Engine::Behaviour {
public:
    Calls* calls = nullptr;
    void OnRaised() { calls->push_back(GetSceneObject()->GetName()); }

private:
    static const Reflect::Registrar _registration;
};
const Reflect::Registrar Listener::_registration = Reflect::Class<Listener>().Base<Engine::Behaviour>();

class EventsTest : public TestSupport::EngineTest {};

TEST_F(EventsTest, HandlerAddedDuringARaiseIsNotCalledByItButOneRemovedStillIs) {
    Engine::Event<> ev;
    Calls calls;
    // Kept as named delegates because `+=` and `-=` must refer to the same delegate for a removal
    // to find it.
    Engine::Delegate<void()> late([&] { calls.push_back("late"); });
    Engine::Delegate<void()> second([&] { calls.push_back("second"); });
    ev += [&] {
        calls.push_back("first");
        ev += late;
        // In the second raise `second` is already gone, so this also relies on removing an absent
        // delegate being harmless.
        ev -= second;
    };
    ev += second;
    ev.Invoke();
    // `second` was removed before its turn but still runs, because the raise walks the handlers as
    // they stood when it began.
    EXPECT_EQ(calls, (Calls{"first", "second"}));
    calls.clear();
    ev.Invoke(); // the copy of `late` added by this raise waits for the next one
    EXPECT_EQ(calls, (Calls{"first", "late"}));
}

TEST_F(EventsTest, RemovalIsByIdentityOfTheBoundMethodOrTheDelegate) {
    Calls calls;
    auto* a = Engine::SceneObject::Create("a")->AddComponent<Listener>();
    a->calls = &calls;
    Engine::Event<> ev;
    ev.Subscribe(a, &Listener::OnRaised);
    ev.Subscribe(a, &Listener::OnRaised);
    Engine::Delegate<void()> lambda([&] { calls.push_back("lambda"); });
    ev += lambda;
    ev += [&] { calls.push_back("other lambda"); };
    // Takes away one of the two equal subscriptions, which is why a single "a" is left in the
    // trace.
    ev.Unsubscribe(a, &Listener::OnRaised);
    ev -= Engine::Delegate<void()>([&] { calls.push_back("lambda"); }); // a different delegate: no effect
    ev.Invoke();
    EXPECT_EQ(calls, (Calls{"a", "lambda", "other lambda"}));
    ev -= lambda;
    // Four handlers were added; the unsubscribe and the removal of `lambda` leave the bound method
    // once and the other lambda.
    EXPECT_EQ(ev.Count(), 2u);
}

TEST_F(EventsTest, HandlerOfADestroyedObjectIsSkipped) {
    Calls calls;
    auto* a = Engine::SceneObject::Create("a")->AddComponent<Listener>();
    auto* b = Engine::SceneObject::Create("b")->AddComponent<Listener>();
    a->calls = b->calls = &calls;
    Engine::Event<> ev;
    ev.Subscribe(a, &Listener::OnRaised);
    ev.Subscribe(b, &Listener::OnRaised);
    Engine::Object::Destroy(a->GetSceneObject());
    // Destroy is deferred, so the object is gone only after this step. Its handler is never
    // unsubscribed, so the raise itself has to skip it.
    Step();
    ev.Invoke();
    EXPECT_EQ(calls, (Calls{"b"}));
}

TEST_F(EventsTest, NestedRaiseRunsToCompletionBeforeTheRemainingHandlers) {
    Engine::Event<int> ev;
    Calls calls;
    ev += [&](int depth) {
        calls.push_back("a" + std::to_string(depth));
        // Without this test the handler would raise the event again without end.
        if (depth == 0)
            ev.Invoke(1);
    };
    ev += [&](int depth) { calls.push_back("b" + std::to_string(depth)); };
    ev.Invoke(0);
    // The inner raise runs both handlers with 1 before the outer raise reaches its second handler
    // with 0.
    EXPECT_EQ(calls, (Calls{"a0", "a1", "b1", "b0"}));
}

} // namespace
