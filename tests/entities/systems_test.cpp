// Tests of systems: the updater's phases, enabled state, missing entities and the list runner's errors.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "entities/cached_entity.h"
#include "entities/errors.h"
#include "entities/system_component_base.h"
#include "entities/system_updater.h"
#include "entities/systems_extensions.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_object.h"
#include "support/engine_fixture.h"

namespace EntitiesSystemsTest {

using namespace Corvane::Entities;

// Checks when systems run, when they are skipped and which errors are reported, mostly by
// comparing entries that the systems write to this shared trace. Some tests let the updater drive
// the systems through engine frames, others hand lists straight to the runner in
// SystemsExtensions. The trace outlives a single test, so the fixture clears it first, and some
// tests clear it again to drop entries written while components were being added.
TestSupport::Trace trace;

// The base class decides the phase in which the component runs, while the recording stays the same
// for all three kinds.
template <class Base>
class Recorder : public Base {
public:
    std::string label;

protected:
    void OnExecute(IEntity* entity, float deltaTime) override {
        // Writes the time step in whole milliseconds. Adding 0.5 rounds it, so a 0.02 step stored
        // slightly low as a float still reads 20 and not 19. A null entity would show as "?" after
        // the label.
        trace.Add(label + (entity ? "" : "?") + ":" + std::to_string(static_cast<int>(deltaTime * 1000 + 0.5f)));
    }
};

class UpdateRecorder final : public Recorder<UpdateSystemComponentBase> {};
class FixedRecorder final : public Recorder<FixedUpdateSystemComponentBase> {};
class LateRecorder final : public Recorder<LateUpdateSystemComponentBase> {};

// Records initialization and both enable hooks, so a test can see which of them ran and whether
// the label was already set.
class InitRecorder final : public InitSystemComponentBase {
public:
    std::string label;

protected:
    void OnInit(IEntity*) override { trace.Add(label + ":init"); }
    void OnEnabled() override { trace.Add(label + ":enabled"); }
    void OnDisabled() override { trace.Add(label + ":disabled"); }
};

/// An execute system of none of the three kinds.
class BareExecuteSystem final : public Reflect::Object, public IExecuteSystem {
public:
    // Agrees to run, so the runner gets as far as checking its kind, and the error cannot be
    // mistaken for a skip.
    bool ShouldBeExecuted(IEntity*) override { return true; }
    void Execute(IEntity*, float) override {}
};

// Refuses to run but would leave an entry if it did, which makes a wrong call visible.
class SkippedSystem final : public Reflect::Object, public IUpdateSystem {
public:
    bool ShouldBeExecuted(IEntity*) override { return false; }
    void Execute(IEntity*, float) override { trace.Add("skipped ran"); }
};

class SystemsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        trace.Clear();
    }
};

// The label is set only after AddComponent returns. Outside a wake batch the component is enabled
// during that call, so its first hook records an empty label.
template <class T>
T* Add(Engine::SceneObject* obj, std::string label) {
    auto* system = obj->AddComponent<T>();
    system->label = std::move(label);
    return system;
}

TEST_F(SystemsTest, TheUpdaterRunsEachKindInItsPhaseInHierarchyOrder) {
    Engine::SceneObject* root = nullptr;
    {
        // Delays waking until the hierarchy is complete, so the updater, added last, wakes with
        // all systems in place.
        Engine::WakeBatch batch;
        root = Engine::SceneObject::Create("Root");
        auto* child = Engine::SceneObject::Create("Child", root);
        auto* hidden = Engine::SceneObject::Create("Hidden", root);
        hidden->SetActive(false);
        root->AddComponent<CachedEntity>();
        Add<InitRecorder>(root, "I1");
        // Added before U1 but placed on the child. Running after U1 below shows that hierarchy
        // order counts, not the order of adding.
        Add<UpdateRecorder>(child, "U2");
        Add<UpdateRecorder>(root, "U1");
        Add<LateRecorder>(root, "L");
        Add<FixedRecorder>(child, "F");
        Add<UpdateRecorder>(hidden, "Hidden");
        root->AddComponent<SystemUpdater>();
    }
    auto* updater = root->GetComponent<SystemUpdater>();
    EXPECT_EQ(updater->UpdateSystems().size(), 3u); // the inactive child's system is listed
    EXPECT_NE(updater->Entity(), nullptr);
    // Drops what was recorded during waking. Initialization still appears below, so it happens in
    // the first frame and not on waking.
    trace.Clear();

    Step(1, 0.025f); // one fixed step of 0.02
    // Initialization comes first, then the fixed phase with its own 0.02 step, then update and
    // late update with the frame's 0.025. Hidden is listed by the updater but leaves no entry.
    EXPECT_EQ(trace.Entries(), (std::vector<std::string>{"I1:init", "F:20", "U1:25", "U2:25", "L:25"}));
}

TEST_F(SystemsTest, ADisabledSystemIsSkippedAndRunsAgainOnceReEnabled) {
    auto* root = Engine::SceneObject::Create("Root");
    root->AddComponent<CachedEntity>();
    auto* first = Add<UpdateRecorder>(root, "A");
    Add<UpdateRecorder>(root, "B");
    root->AddComponent<SystemUpdater>();
    Step(1, 0.01f);
    first->SetEnabled(false);
    Step(1, 0.01f);
    first->SetEnabled(true);
    Step(1, 0.01f);
    // The first frame gives A and B, the second only B, and the third both again, with A back in
    // its old place.
    EXPECT_EQ(trace.Entries(), (std::vector<std::string>{"A:10", "B:10", "B:10", "A:10", "B:10"}));
}

TEST_F(SystemsTest, EnablingAndDisablingReachTheHooks) {
    auto* obj = Engine::SceneObject::Create("Root");
    auto* entity = obj->AddComponent<CachedEntity>();
    auto* system = Add<InitRecorder>(obj, "S");
    EXPECT_TRUE(system->ShouldBeExecuted(entity));
    system->SetEnabled(false);
    EXPECT_FALSE(system->ShouldBeExecuted(entity));
    system->SetEnabled(true);
    EXPECT_TRUE(system->ShouldBeExecuted(entity));
    // The first entry has no label because the hook ran inside AddComponent, before Add could set
    // it.
    EXPECT_EQ(trace.Entries(), (std::vector<std::string>{":enabled", "S:disabled", "S:enabled"}));
}

TEST_F(SystemsTest, AnUpdaterWithoutAnEntityLogsAndDisablesItself) {
    auto* obj = Engine::SceneObject::Create("Lonely");
    Add<UpdateRecorder>(obj, "U");
    auto* updater = obj->AddComponent<SystemUpdater>();
    Step();
    // The updater switches itself off, and the system beside it never runs although it is enabled
    // itself.
    EXPECT_FALSE(updater->GetEnabled());
    EXPECT_EQ(
        log.Messages(Engine::LogLevel::Error),
        (std::vector<std::string>{"No entity was found at Lonely (Engine::SceneObject). Disabling the updater."}));
    EXPECT_TRUE(trace.Entries().empty());
}

TEST_F(SystemsTest, MissingArgumentsAreNamed) {
    auto* obj = Engine::SceneObject::Create("Root");
    auto* entity = obj->AddComponent<CachedEntity>();
    auto* init = Add<InitRecorder>(obj, "I");
    auto* update = Add<UpdateRecorder>(obj, "U");
    std::vector<IUpdateSystem*> systems{update};
    std::vector<IInitSystem*> inits{init};
    // Turns the exception into the name of the offending parameter. A call that does not throw
    // gives "none", so a missing check shows up as a plain mismatch.
    auto paramOf = [](auto&& call) {
        try {
            call();
        } catch (const ArgumentNullError& e) {
            return e.ParamName();
        }
        // Must be a std::string, because all return statements of the lambda have to deduce the
        // same type.
        return std::string("none");
    };
    // The element type is written out because nullptr gives the compiler nothing to deduce it
    // from. The time argument selects the runner for execute systems, and the calls without it
    // reach the one for init systems.
    EXPECT_EQ(paramOf([&] { SystemsExtensions::ExecuteAllThatShould<IUpdateSystem*>(nullptr, entity, 0); }), "systems");
    EXPECT_EQ(paramOf([&] { SystemsExtensions::ExecuteAllThatShould(&systems, nullptr, 0); }), "entity");
    EXPECT_EQ(paramOf([&] { SystemsExtensions::ExecuteAllThatShould<IInitSystem*>(nullptr, entity); }), "systems");
    EXPECT_EQ(paramOf([&] { SystemsExtensions::ExecuteAllThatShould(&inits, nullptr); }), "entity");
    EXPECT_EQ(paramOf([&] { update->ShouldBeExecuted(nullptr); }), "entity");
    EXPECT_EQ(paramOf([&] { update->Execute(nullptr, 0); }), "entity");
    EXPECT_EQ(paramOf([&] { init->Init(nullptr); }), "entity");
    try {
        update->Execute(nullptr, 0);
    } catch (const ArgumentNullError& e) {
        EXPECT_STREQ(e.what(), "Value cannot be null. (Parameter 'entity')");
    }
}

TEST_F(SystemsTest, MissingSystemsAreSkippedWithAWarningAndUnknownKindsFail) {
    auto* obj = Engine::SceneObject::Create("Root");
    auto* entity = obj->AddComponent<CachedEntity>();
    auto* update = Add<UpdateRecorder>(obj, "U");
    auto* init = Add<InitRecorder>(obj, "I");
    SkippedSystem skipped;
    // Covers three cases in one pass: a null entry, a system that declines and one that runs.
    // Neither of the first two may stop the last.
    std::vector<IExecuteSystem*> systems{nullptr, &skipped, update};
    std::vector<InitSystemComponentBase*> inits{init, nullptr};
    // Removes the entry that the init recorder's enable hook wrote while it was being added.
    trace.Clear();
    SystemsExtensions::ExecuteAllThatShould(&systems, entity, 0.5f);
    SystemsExtensions::ExecuteAllThatShould(&inits, entity);
    EXPECT_EQ(trace.Entries(), (std::vector<std::string>{"U:500", "I:init"}));
    // The number is the position in the list: the null entry is first among the execute systems
    // and second among the init systems. The declining system causes no warning.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Warning),
              (std::vector<std::string>{"An execute system at 0 is null. Skipping.",
                                        "An init system at 1 is null. Skipping."}));

    BareExecuteSystem bare;
    // The system implements only the general execute interface, so the runner cannot assign it to
    // a phase and fails instead of skipping it.
    std::vector<IExecuteSystem*> unknown{&bare};
    try {
        SystemsExtensions::ExecuteAllThatShould(&unknown, entity, 0);
        FAIL();
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Unknown execute system type: EntitiesSystemsTest::BareExecuteSystem.");
    }
}

TEST_F(SystemsTest, ADestroyedSystemIsSkippedWithAWarning) {
    auto* root = Engine::SceneObject::Create("Root");
    root->AddComponent<CachedEntity>();
    auto* gone = Add<UpdateRecorder>(root, "Gone");
    Add<UpdateRecorder>(root, "Kept");
    root->AddComponent<SystemUpdater>();
    // Destroyed after the updater was added but before the first frame has been stepped.
    Engine::Object::Destroy(gone);
    Step(1, 0.01f);
    // The first frame lets the destruction take effect, and only the entries of the second are
    // compared.
    trace.Clear();
    Step(1, 0.01f);
    EXPECT_EQ(trace.Entries(), (std::vector<std::string>{"Kept:10"}));
    // The destroyed system's slot stays in the list at index 0 and reads as null, so it is passed
    // over while Kept still runs.
    EXPECT_TRUE(log.Contains("An execute system at 0 is null. Skipping."));
}

} // namespace EntitiesSystemsTest
