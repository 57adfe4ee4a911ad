// The engine contract: wake order, Start, destruction, deactivation and scene teardown, as call traces.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/core/scene_manager.h"
#include "support/engine_fixture.h"

namespace {

// One trace shared by the probes of a test, so calls on different objects keep their relative
// order. It outlives a test, so SetUp has to clear it.
std::vector<std::string> calls;

// Turns each lifecycle callback into an "object.callback" entry in the shared trace. Three
// callbacks can also run a hook set by the test, which lets a test create objects from inside
// Awake, Start or Update.
class Probe : public Engine::Behaviour {
public:
    std::function<void(Probe&)> onAwake, onStart, onUpdate;

    void Awake() override { Record("Awake", onAwake); }
    void OnEnable() override { Record("OnEnable", nullptr); }
    void Start() override { Record("Start", onStart); }
    void Update() override { Record("Update", onUpdate); }
    void OnDisable() override { Record("OnDisable", nullptr); }
    void OnDestroy() override { Record("OnDestroy", nullptr); }

private:
    // Records before it runs the hook, so whatever the hook causes comes later in the trace:
    // "a.Start" stands before "spawned.Awake". A null hook becomes an empty function and is
    // skipped.
    void Record(const char* what, const std::function<void(Probe&)>& hook) {
        calls.push_back(GetSceneObject()->GetName() + "." + what);
        if (hook)
            hook(*this);
    }
    static const Reflect::Registrar _registration;
};

// Adds nothing but an execution order. With -100 here and 100 on LateProbe, a plain Probe wakes
// between the two.
class EarlyProbe final : public Probe {
    static const Reflect::Registrar _registration;
};
class LateProbe final : public Probe {
    static const Reflect::Registrar _registration;
};

// Static objects in one source file are initialised in the order they are defined, so the base is
// registered before the two types that name it.
const Reflect::Registrar Probe::_registration = Reflect::Class<Probe>().Base<Engine::Behaviour>();
const Reflect::Registrar EarlyProbe::_registration = Reflect::Class<EarlyProbe>().Base<Probe>().ExecutionOrder(-100);
const Reflect::Registrar LateProbe::_registration = Reflect::Class<LateProbe>().Base<Probe>().ExecutionOrder(100);

using Engine::SceneObject;
using Calls = std::vector<std::string>;

class LifecycleTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the base set-up, so each test's trace starts empty.
        calls.clear();
    }
    /// Builds a small tree inside a wake batch, as a scene load does.
    template <class F>
    void Batch(F&& build) {
        // Waking is held back while this object lives and happens when it goes out of scope, after
        // `build` has returned. The components are then woken together in sorted order, not one by
        // one as they are added.
        Engine::WakeBatch batch;
        build();
    }
};

TEST_F(LifecycleTest, WakeOrderFollowsExecutionOrderThenHierarchy) {
    Batch([] {
        SceneObject* a = SceneObject::Create("a");
        a->AddComponent<LateProbe>();
        a->AddComponent<Probe>();
        SceneObject* b = SceneObject::Create("b", a);
        b->AddComponent<EarlyProbe>();
        b->AddComponent<Probe>();
        SceneObject::Create("c")->AddComponent<EarlyProbe>();
    });
    // Order -100 comes first (b, then c), then the plain probes (a, then its child b), then 100
    // (a). Within one order the hierarchy decides. Each component gets Awake and OnEnable together
    // before the next one wakes.
    EXPECT_EQ(calls, (Calls{"b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable", "a.Awake", "a.OnEnable", "b.Awake",
                            "b.OnEnable", "a.Awake", "a.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsWokenButNotEnabledNorStarted) {
    Probe* p = nullptr;
    Batch([&] {
        p = SceneObject::Create("a")->AddComponent<Probe>();
        // Has to happen inside the batch: outside one, AddComponent wakes the component at once
        // and OnEnable would already have run.
        p->SetEnabled(false);
    });
    Step(2);
    EXPECT_EQ(calls, (Calls{"a.Awake"}));
    p->SetEnabled(true);
    Step();
    // Enabling does not repeat Awake. The Start that was held back comes before the first Update.
    EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, StartRunsBeforeFirstUpdateAndForObjectsWokenDuringStart) {
    Probe* p = SceneObject::Create("a")->AddComponent<Probe>();
    p->onStart = [](Probe&) { SceneObject::Create("spawned")->AddComponent<Probe>(); };
    // With no batch open, AddComponent itself runs Awake and OnEnable; Start waits for the frame.
    EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable"}));
    Step();
    // The object made in a.Start wakes inside that call, and its own Start joins the same pass, so
    // no Update runs before both have started.
    EXPECT_EQ(calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "spawned.Awake", "spawned.OnEnable", "spawned.Start",
                            "a.Update", "spawned.Update"}));
}

TEST_F(LifecycleTest, ObjectWokenDuringUpdateStartsNextFrame) {
    Probe* p = SceneObject::Create("a")->AddComponent<Probe>();
    bool spawned = false;
    p->onUpdate = [&](Probe&) {
        // Spawns once; otherwise each later Update would add another object and change the trace.
        if (!spawned) {
            spawned = true;
            SceneObject::Create("late")->AddComponent<Probe>();
        }
    };
    Step();
    calls.clear();
    Step();
    // The start pass of the first frame was over when `late` woke, so its Start opens the second
    // frame, ahead of the updates.
    EXPECT_EQ(calls, (Calls{"late.Start", "a.Update", "late.Update"}));
}

TEST_F(LifecycleTest, ActivatingAnInactiveSubtreeWakesItSorted) {
    SceneObject* root = nullptr;
    Batch([&] {
        root = SceneObject::Create("root");
        // Deactivated before the batch ends, so the children added below it are not woken when the
        // batch closes.
        root->SetActive(false);
        SceneObject::Create("x", root)->AddComponent<Probe>();
        SceneObject::Create("y", root)->AddComponent<EarlyProbe>();
    });
    EXPECT_TRUE(calls.empty());
    root->SetActive(true);
    // y was created second but wakes first, because its EarlyProbe has the lower execution order.
    EXPECT_EQ(calls, (Calls{"y.Awake", "y.OnEnable", "x.Awake", "x.OnEnable"}));
    calls.clear();
    root->SetActive(false);
    root->SetActive(true);
    // Disabling goes in hierarchy order (x, y), while enabling is sorted by execution order again
    // (y, x). Awake does not come a second time.
    EXPECT_EQ(calls, (Calls{"x.OnDisable", "y.OnDisable", "y.OnEnable", "x.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    SceneObject* a = SceneObject::Create("a");
    a->AddComponent<Probe>();
    SceneObject::Create("child", a)->AddComponent<Probe>();
    Engine::Ref<SceneObject> ref(a);
    Step();
    calls.clear();
    Engine::Object::Destroy(a);
    // Until the step, the object is fully usable: the reference holds, the name can be read and no
    // callback has run.
    EXPECT_TRUE(ref);
    EXPECT_EQ(a->GetName(), "a");
    EXPECT_TRUE(calls.empty());
    Step();
    EXPECT_FALSE(ref);
    // The dying objects still get this frame's Update. Then the whole subtree is disabled before
    // any of it is destroyed, parent before child in both passes.
    EXPECT_EQ(calls,
              (Calls{"a.Update", "child.Update", "a.OnDisable", "child.OnDisable", "a.OnDestroy", "child.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyOfAnInactiveObjectSkipsDisableAndDestroyOfNeverWokenOnes) {
    SceneObject* a = SceneObject::Create("a");
    a->AddComponent<Probe>();
    SceneObject* sleeping = SceneObject::Create("sleeping");
    // Deactivated before the component is added, so that probe never gets its Awake.
    sleeping->SetActive(false);
    sleeping->AddComponent<Probe>();
    a->SetActive(false);
    calls.clear();
    Engine::Object::Destroy(a);
    Engine::Object::Destroy(sleeping);
    Step();
    // `a` had its OnDisable when it was deactivated, so only OnDestroy is left. The probe on
    // `sleeping` never woke and gets neither callback.
    EXPECT_EQ(calls, (Calls{"a.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    SceneObject* a = SceneObject::Create("a");
    Probe* p = a->AddComponent<Probe>();
    Engine::Ref<Probe> ref(p);
    Step();
    calls.clear();
    Engine::Object::Destroy(p);
    Step();
    EXPECT_EQ(calls, (Calls{"a.Update", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(a->GetComponent<Probe>(), nullptr);
    // The component left is the object's Transform.
    EXPECT_EQ(a->Components().size(), 1u);
}

TEST_F(LifecycleTest, SceneTeardownDisablesThenDestroysAllBeforeTheNewSceneWakes) {
    // Scenes are numbered in the order they are added: "first" is 0 and "second" is 1, which
    // BuildIndex confirms below.
    auto source = std::make_shared<Engine::CodeSceneSource>();
    source->Add("first", [](Engine::Scene&) {
        SceneObject* keep = SceneObject::Create("keep");
        keep->AddComponent<Probe>();
        Engine::SceneManager::DontDestroyOnLoad(keep);
        SceneObject::Create("one")->AddComponent<Probe>();
        SceneObject::Create("two")->AddComponent<Probe>();
    });
    source->Add("second", [](Engine::Scene&) { SceneObject::Create("three")->AddComponent<Probe>(); });
    Engine::SceneManager::SetSource(source);
    ASSERT_TRUE(Engine::SceneManager::LoadSceneImmediate(0));
    calls.clear();
    // Only requests the load. The old scene stays active until the step carries it out.
    Engine::SceneManager::LoadScene("second");
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().GetName(), "first");
    Step();
    // The old scene finishes its frame before the switch. Teardown then takes one object at a
    // time, disable followed by destroy, unlike Destroy on a subtree, which disables everything
    // first. `three` wakes in this step but does not start yet, and `keep` gets no teardown calls.
    EXPECT_EQ(calls,
              (Calls{"keep.Start", "one.Start", "two.Start", "keep.Update", "one.Update", "two.Update", "one.OnDisable",
                     "one.OnDestroy", "two.OnDisable", "two.OnDestroy", "three.Awake", "three.OnEnable"}));
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().GetName(), "second");
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().BuildIndex(), 1);
    EXPECT_NE(Engine::SceneManager::Find("keep"), nullptr);
}

/// Asks for a routine and a delayed call in its OnDestroy, and makes an object there.
class LateRequests : public Engine::Behaviour {
public:
    int resumed = 0;
    int invoked = 0;
    // Name of the object to make in OnDestroy; empty means make none.
    std::string spawn;
    // Puts the new object under the one being destroyed instead of at the root.
    bool underSelf = false;
    // Static, because the component is gone by the time a test looks. As a Ref it reads null once
    // the object has been destroyed.
    static inline Engine::Ref<SceneObject> made;

    void OnDestroy() override {
        StartRoutine(Ticks());
        Invoke(&LateRequests::Tick, 0.0f);
        if (!spawn.empty())
            made = SceneObject::Create(spawn, underSelf ? GetSceneObject() : nullptr);
    }
    void Tick() { ++invoked; }

private:
    // Never ends by itself, so a routine accepted by mistake would still be counted by the
    // scheduler several frames later.
    Engine::Routine Ticks() {
        while (true) {
            ++resumed;
            co_await Engine::NextFrame{};
        }
    }
    static const Reflect::Registrar _registration;
};
const Reflect::Registrar LateRequests::_registration = Reflect::Class<LateRequests>().Base<Engine::Behaviour>();

TEST_F(LifecycleTest, RoutinesAndDelayedCallsAskedForDuringOnDestroyAreRefusedQuietly) {
    // The component goes alone (its object stays) and with its object; neither may leave anything running.
    SceneObject* keep = SceneObject::Create("keep");
    // AddComponent has already woken the component, which is what makes its OnDestroy run.
    Engine::Object::Destroy(keep->AddComponent<LateRequests>());
    Engine::Object::Destroy(SceneObject::Create("gone")->AddComponent<LateRequests>()->GetSceneObject());
    Step(3);
    EXPECT_EQ(Engine::RoutineScheduler::Count(), 0u);
    EXPECT_TRUE(log.Entries().empty()) << "refused without an error";
}

TEST_F(LifecycleTest, AnObjectMadeDuringASceneTeardownBelongsToTheSceneBeingLoaded) {
    auto source = std::make_shared<Engine::CodeSceneSource>();
    source->Add("first",
                [](Engine::Scene&) { SceneObject::Create("a")->AddComponent<LateRequests>()->spawn = "made"; });
    source->Add("second", [](Engine::Scene&) { SceneObject::Create("b"); });
    Engine::SceneManager::SetSource(source);
    ASSERT_TRUE(Engine::SceneManager::LoadSceneImmediate(0));
    // Leaving "first" destroys the LateRequests component, whose OnDestroy creates "made" in the
    // middle of the switch.
    ASSERT_TRUE(Engine::SceneManager::LoadSceneImmediate(1));
    SceneObject* made = Engine::SceneManager::Find("made");
    ASSERT_NE(made, nullptr);
    // Were it placed in the scene being torn down, it would be left pointing at a scene that is
    // going away.
    EXPECT_EQ(made->GetScene(), &Engine::SceneManager::GetActiveScene());
    Engine::Ref<SceneObject> ref(made);
    ASSERT_TRUE(Engine::SceneManager::LoadSceneImmediate(1));
    EXPECT_FALSE(ref) << "it goes with the scene it belongs to";

    // Kept alive across loads, it stays in the list of kept objects rather than in a freed scene.
    ASSERT_TRUE(Engine::SceneManager::LoadSceneImmediate(0));
    // The new copy of "first" has its own LateRequests, so leaving it again produces a second
    // "made".
    ASSERT_TRUE(Engine::SceneManager::LoadSceneImmediate(1));
    made = Engine::SceneManager::Find("made");
    ASSERT_NE(made, nullptr);
    Engine::SceneManager::DontDestroyOnLoad(made);
    ASSERT_TRUE(Engine::SceneManager::LoadSceneImmediate(0));
    // The load replaced the active scene, and `made` is the one root left among the kept objects.
    EXPECT_EQ(Engine::SceneManager::PersistentScene().RootObjects(), std::vector<SceneObject*>{made});
}

TEST_F(LifecycleTest, AChildMadeUnderADyingObjectGoesWithIt) {
    SceneObject* parent = SceneObject::Create("parent");
    auto* spawner = parent->AddComponent<LateRequests>();
    spawner->spawn = "late child";
    spawner->underSelf = true;
    Engine::Object::Destroy(parent);
    Step();
    // The child was created while its parent was already being destroyed, and must not survive as
    // an orphan.
    EXPECT_EQ(LateRequests::made, nullptr);
}

TEST_F(LifecycleTest, ComponentLookupsFollowHierarchyOrder) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* a = SceneObject::Create("a", root);
    SceneObject* b = SceneObject::Create("b", root);
    SceneObject* a1 = SceneObject::Create("a1", a);
    // Added to b before a1 gets its probe, so the lookup below cannot succeed by following the
    // order of creation.
    Probe* pb = b->AddComponent<Probe>();
    Probe* pa1 = a1->AddComponent<Probe>();
    // The search goes depth first: a1, below the first child, is found before b, the second child.
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), pa1);
    a->SetActive(false);
    // a1 is inactive through its parent, so the search passes over it; the next line includes
    // inactive objects by passing true.
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), pb);
    EXPECT_EQ(root->GetComponentInChildren<Probe>(true), pa1);
    // The search upwards begins at the object itself, so a1's own Transform is found before its
    // parent's. It passes true because a1 is inactive here.
    EXPECT_EQ(a1->GetComponentInParent<Engine::Transform>(true), a1->GetTransform());
    EXPECT_EQ(Engine::SceneManager::FindObjectOfType<Probe>(), pb);
    b->SetTag("Player");
    EXPECT_EQ(Engine::SceneManager::FindWithTag("Player"), b);
    EXPECT_EQ(a1->Path(), "root/a/a1");
}

} // namespace
