// What a component's exception does: it is reported once, naming the object, component and callback, and
// everything else in the frame goes on.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/callback_guard.h"
#include "platform/engine/core/event.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/resources/instantiate.h"
#include "support/engine_fixture.h"

namespace {

using Engine::SceneObject;

/// Throws from the callback named in `throwIn`; counts the calls it gets.
class Thrower : public Engine::Behaviour {
public:
    // Spelled as the callback appears in the error message; empty means that nothing throws.
    std::string throwIn;
    int starts = 0, updates = 0, lateUpdates = 0;

    void Awake() override { Maybe("Awake"); }
    void OnEnable() override { Maybe("OnEnable"); }
    void Start() override {
        // Counted before the throw, so that a failing call still shows up as made.
        ++starts;
        // Going through Invoke instead of calling Delayed directly makes the exception surface as
        // a delayed call and not as part of Start.
        if (throwIn == "a delayed call")
            Invoke(&Thrower::Delayed, 0.0f);
        Maybe("Start");
    }
    void FixedUpdate() override { Maybe("FixedUpdate"); }
    void Update() override {
        ++updates;
        Maybe("Update");
    }
    void LateUpdate() override {
        ++lateUpdates;
        Maybe("LateUpdate");
    }
    void OnDisable() override { Maybe("OnDisable"); }
    void OnDestroy() override { Maybe("OnDestroy"); }
    void Delayed() { Maybe("a delayed call"); }

private:
    void Maybe(const char* callback) {
        if (throwIn == callback)
            throw std::runtime_error("boom");
    }
    static const Reflect::Registrar _registration;
};

// Registering throwIn as a field lets Instantiate carry it over to a copy, which the instantiate
// test relies on.
const Reflect::Registrar Thrower::_registration =
    Reflect::Class<Thrower>("Tests::Thrower").Base<Engine::Behaviour>().Field("throwIn", &Thrower::throwIn);

class CallbackErrorsTest : public TestSupport::EngineTest {
protected:
    /// An active object whose thrower is set up before it wakes, followed by a well-behaved neighbour.
    Thrower* Make(const std::string& name, const std::string& throwIn) {
        // The batch holds back waking until it goes out of scope on return, so throwIn is already
        // set when Awake and OnEnable run. Without it they would run inside AddComponent and find
        // it empty.
        Engine::WakeBatch batch;
        auto* t = SceneObject::Create(name)->AddComponent<Thrower>();
        t->throwIn = throwIn;
        return t;
    }
    std::string Expected(const std::string& callback, const Thrower* t) const {
        // For example "Unhandled exception in Awake of failing (Tests::Thrower): boom". It calls
        // ToString, so the component must still exist.
        return "Unhandled exception in " + callback + " of " + t->ToString() + ": boom";
    }
};

TEST_F(CallbackErrorsTest, EachCallbackIsItsOwnUnitAndTheFrameGoesOn) {
    // Awake is left to the next test: a throw there disables the component, and the update counts
    // below would not hold.
    for (const char* callback :
         {"OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate", "a delayed call", "OnDisable", "OnDestroy"}) {
        SCOPED_TRACE(callback);
        // All callbacks share one fixture, so objects, the log and the guard's count are cleared
        // for each, or errors would add up across the loop.
        Engine::Runtime::Reset();
        log.Clear();
        Thrower* failing = Make("failing", callback);
        // Woken in the same batch and sorted after it: every later call of the frame must still reach it.
        Thrower* after = Make("after", "");
        // A Ref turns false once its object is destroyed, which a raw pointer could not show.
        Engine::Ref<SceneObject> failingObject(failing->GetSceneObject());
        Engine::Ref<SceneObject> afterObject(after->GetSceneObject());

        Step(3, 0.02f);
        EXPECT_EQ(after->starts, 1);
        EXPECT_EQ(after->updates, 3);
        EXPECT_EQ(after->lateUpdates, 3);
        EXPECT_EQ(failing->updates, 3) << "a thrown Start or Update does not stop the next frames";

        Engine::Object::Destroy(failing->GetSceneObject());
        Engine::Object::Destroy(after->GetSceneObject());
        Step(1, 0.02f);
        EXPECT_FALSE(failingObject) << "a throwing disable or destroy call still destroys";
        EXPECT_FALSE(afterObject) << "and the rest of the destroy queue goes too";

        std::vector<std::string> errors = log.Messages(Engine::LogLevel::Error);
        ASSERT_FALSE(errors.empty());
        // Written out in full because the failing component is already destroyed and Expected
        // would call into it.
        EXPECT_EQ(errors.front(),
                  "Unhandled exception in " + std::string(callback) + " of failing (Tests::Thrower): boom");
        // The search matches FixedUpdate, Update and LateUpdate. These throw once in each of the
        // three frames and again in the frame that carries out the destruction, 4 in all; the
        // other callbacks run into their throw once.
        const std::size_t expected = std::string(callback).find("Update") != std::string::npos ? 4u : 1u;
        EXPECT_EQ(errors.size(), expected) << "once per throw";
        EXPECT_EQ(Engine::CallbackGuard::Count(), expected);
    }
}

TEST_F(CallbackErrorsTest, AThrownAwakeLeavesTheComponentDisabledAndTheWakeGoesOn) {
    Thrower* failing = Make("failing", "Awake");
    Thrower* after = Make("after", "");
    Step(2);
    // A throw in Awake switches the component off, so neither Start nor Update follows, while its
    // neighbour gets both frames.
    EXPECT_FALSE(failing->GetEnabled());
    EXPECT_EQ(failing->starts, 0);
    EXPECT_EQ(failing->updates, 0);
    EXPECT_EQ(after->updates, 2);
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error), std::vector<std::string>{Expected("Awake", failing)});

    failing->throwIn.clear();
    failing->SetEnabled(true);
    Step();
    EXPECT_EQ(failing->updates, 1) << "enabling it again is allowed";
}

TEST_F(CallbackErrorsTest, NothingLeavesASceneLoadOrInstantiate) {
    auto source = std::make_shared<Engine::CodeSceneSource>();
    source->Add("broken", [](Engine::Scene&) {
        // Setting this after AddComponent is still in time, because objects made during a load
        // wake only after the source has finished with them.
        SceneObject::Create("bad")->AddComponent<Thrower>()->throwIn = "Awake";
        SceneObject::Create("good")->AddComponent<Thrower>();
    });
    source->Add("throwing source", [](Engine::Scene&) {
        SceneObject::Create("made first")->AddComponent<Thrower>();
        throw std::runtime_error("no more");
    });
    Engine::SceneManager::SetSource(source);
    // Scenes are numbered in the order they were added. The load succeeds although one component
    // fails in it.
    EXPECT_TRUE(Engine::SceneManager::LoadSceneImmediate(0));
    SceneObject* good = Engine::SceneManager::Find("good");
    ASSERT_NE(good, nullptr);
    EXPECT_TRUE(good->GetComponent<Thrower>()->GetEnabled());
    EXPECT_FALSE(Engine::SceneManager::Find("bad")->GetComponent<Thrower>()->GetEnabled());

    Thrower* original = good->GetComponent<Thrower>();
    // This component has already woken, so the new value matters only to the copy, which takes it
    // along and fails in its own Awake.
    original->throwIn = "Awake";
    SceneObject* copy = Engine::Instantiate(good);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->GetComponent<Thrower>()->GetEnabled());

    EXPECT_TRUE(Engine::SceneManager::LoadSceneImmediate(1));
    EXPECT_NE(Engine::SceneManager::Find("made first"), nullptr) << "what was made before the throw stays";
    EXPECT_TRUE(log.Contains("Scene 'throwing source' failed to load: no more"));
    // One for the Awake in the first scene and one for the copy's Awake; the throwing source is
    // logged as a failed load and not counted here.
    EXPECT_EQ(Engine::CallbackGuard::Count(), 2u);
}

TEST_F(CallbackErrorsTest, AThrowingEventHandlerIsReportedAndTheNextOneStillRuns) {
    Thrower* owner = Make("listener", "");
    Engine::Event<int> changed;
    std::vector<int> seen;
    // The owner gives the report an object and component to name. This handler is subscribed
    // first, so the second one sees 7 only if Invoke carries on after the throw.
    changed.Subscribe(Engine::Delegate<void(int)>::Owned(owner, [](int) { throw std::runtime_error("boom"); }));
    changed.Subscribe([&](int v) { seen.push_back(v); });
    changed.Invoke(7);
    EXPECT_EQ(seen, std::vector<int>{7});
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error), std::vector<std::string>{Expected("an event handler", owner)});
}

} // namespace
