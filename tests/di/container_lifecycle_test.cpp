// The container lifecycle: which objects are driven, by which engine call, and what a failing container does.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "di/container_lifecycle.h"
#include "di/di_test_types.h"
#include "di/exceptions/errors.h"
#include "di/injection_test_types.h"

namespace {

using namespace Corvane::DIFramework;
using namespace DiTests;
using Engine::SceneObject;

using ContainerLifecycleTest = InjectionTest;

// Puts the container, the frame probe and the lifecycle on one scene object, which is where the
// lifecycle looks for its container. The compose function is stored before the lifecycle is added,
// so it is in place when the start builds the container.
ContainerLifecycle* MakeLifecycle(std::function<void(ICanRegisterContainerBuilder&)> compose) {
    SceneObject* obj = SceneObject::Create("Services");
    obj->AddComponent<TestRoot>()->compose = std::move(compose);
    obj->AddComponent<FrameProbe>();
    return obj->AddComponent<ContainerLifecycle>();
}

TEST_F(ContainerLifecycleTest, EachObjectGetsEveryCallItAsksForAndInternalOnesNone) {
    ContainerLifecycle* lifecycle = MakeLifecycle([](ICanRegisterContainerBuilder& b) {
        b.Register<Ticker>();
        b.Register<UpdateOnly>().AsInternal();
        b.Register<NeedsUpdateOnly>();
    });
    // The lists are filled by the start, which comes with the first step, not when the component
    // is added.
    EXPECT_TRUE(lifecycle->Updatables().empty()) << "nothing before the start";
    Step(1, 0.025f);
    EXPECT_EQ(lifecycle->Updatables().size(), 1u);
    EXPECT_EQ(lifecycle->Destroyables().size(), 1u);
    // The two lists hold different interface pointers, whose addresses may differ within one
    // object. Casting to void pointer yields the start of the complete object, so the comparison
    // tells whether both mean the same one.
    EXPECT_EQ(dynamic_cast<void*>(lifecycle->Updatables()[0]), dynamic_cast<void*>(lifecycle->Destroyables()[0]));
    // One step of 0.025 runs the start and one fixed update ahead of the ordinary and late
    // updates. There is a single entry of each kind, so the internal UpdateOnly was not driven.
    EXPECT_EQ(Calls().Entries(), (std::vector<std::string>{"start", "fixed", "behaviour update", "update", "late"}));

    Calls().Clear();
    lifecycle->SetEnabled(false);
    Step();
    EXPECT_EQ(Calls().Entries(), std::vector<std::string>{"behaviour update"}) << "driven only while enabled";

    Calls().Clear();
    // Destroy takes effect at the end of the step, hence the probe's entry before "destroy". The
    // call arrives even though the lifecycle was disabled.
    Engine::Object::Destroy(lifecycle);
    Step();
    EXPECT_EQ(Calls().Entries(), (std::vector<std::string>{"behaviour update", "destroy"}));
}

/// A component handed to a container that drives it; it can be destroyed on its own while the container lives.
struct TickingComponent : Engine::Behaviour,
                          Lifecycle::IUpdatable,
                          Lifecycle::IFixedUpdatable,
                          Lifecycle::ILateUpdatable {
    // The "component" prefix keeps these entries apart from those of Ticker, which writes to the
    // same log.
    void OnUpdate() override { Calls().Add("component update"); }
    void OnFixedUpdate() override { Calls().Add("component fixed"); }
    void OnLateUpdate() override { Calls().Add("component late"); }
};

TEST_F(ContainerLifecycleTest, AComponentDestroyedOnItsOwnIsNoLongerDriven) {
    auto* component = SceneObject::Create("Ticking")->AddComponent<TickingComponent>();
    ContainerLifecycle* lifecycle = MakeLifecycle([component](ICanRegisterContainerBuilder& b) {
        b.Register(component);
        b.Register<Ticker>();
    });
    Step(1, 0.025f);
    // Within each phase Ticker comes before the component although it was registered second:
    // registrations that do not need each other are built in reverse.
    EXPECT_EQ(Calls().Entries(), (std::vector<std::string>{"start", "fixed", "component fixed", "behaviour update",
                                                           "update", "component update", "late", "component late"}));
    // The component goes at once while the lifecycle still lists it from the start, so the next
    // step has to pass over it and carry on with Ticker.
    Engine::Object::DestroyImmediate(component);
    Calls().Clear();
    Step(1, 0.025f);
    EXPECT_EQ(Calls().Entries(), (std::vector<std::string>{"fixed", "behaviour update", "update", "late"}))
        << "the rest of the container goes on";
    Calls().Clear();
    Engine::Object::Destroy(lifecycle);
    Step(1, 0.025f);
    // The lifecycle is still enabled here, so it drives one whole frame before the deferred
    // destroy reaches Ticker.
    EXPECT_EQ(Calls().Entries(), (std::vector<std::string>{"fixed", "behaviour update", "update", "late", "destroy"}));
}

TEST_F(ContainerLifecycleTest, AContainerThatFailsToBuildFailsTheStartAndDrivesNothing) {
    // Ticker has no part in the loop between P and Q, yet it is not driven either: a container is
    // built as a whole or not at all.
    ContainerLifecycle* lifecycle = MakeLifecycle([](ICanRegisterContainerBuilder& b) {
        b.Register<Ticker>();
        b.Register<P>();
        b.Register<Q>();
    });
    Step();
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"Unhandled exception in Start of Services "
                                       "(Corvane::DIFramework::ContainerLifecycle): Dependency graph has a loop."})
        << "reported by the engine, the frame goes on";
    EXPECT_TRUE(lifecycle->Startables().empty());
    // Drops the entries of the first frame, so the check below covers a later frame after the
    // failed start.
    Calls().Clear();
    Step();
    EXPECT_EQ(Calls().Entries(), std::vector<std::string>{"behaviour update"});
}

TEST_F(ContainerLifecycleTest, TheContainerIsTakenFromTheSameObjectAndCannotBeSetToNull) {
    SceneObject* obj = SceneObject::Create("Services");
    obj->SetActive(false);
    auto* container = obj->AddComponent<TestRoot>();
    auto* lifecycle = obj->AddComponent<ContainerLifecycle>();
    EXPECT_EQ(lifecycle->GetContainer(), nullptr);
    // Reset fills the container from the components on the same object; adding the lifecycle had
    // left it null.
    lifecycle->Reset();
    EXPECT_EQ(lifecycle->GetContainer(), container);
    try {
        lifecycle->SetContainer(nullptr);
        FAIL() << "expected ArgumentNullException";
    } catch (const Exceptions::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "value");
        EXPECT_EQ(e.Message(), "Container cannot be null.");
    }
}

} // namespace
