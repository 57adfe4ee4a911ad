// The bootstrap's containers: the models registered only where their sequence is set, the bootstrap's mark, and the
// social SDK's start-up.
#include <gtest/gtest.h>

#include "composition/attribution_debugging.h"
#include "composition/bootstrap_composition_root.h"
#include "composition/social_sdk_init.h"
#include "di/di.h"
#include "di/root_dependency_container.h"
#include "platform/attribution/attribution_component.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"
#include "platform/social/social_client.h"
#include "progression/elements_unlocking/elements_screen_model.h"
#include "progression/skins/skins_screen_model.h"
#include "startup/bootstrap_loaded_flag.h"
#include "startup/bootstrap_loaded_flag_container.h"
#include "support/engine_fixture.h"
#include "support/set_field.h"

namespace DI {
namespace {

using Corvane::DIFramework::Di;

// Assembles small scenes of containers and components by hand, then asks the global resolver, the
// SDK's state or the log what came of them. Scenes are built inside a WakeBatch scope, so objects
// are complete before they wake, and the checks follow once the scope has closed. The social SDK
// tests need no scene: they call the initialiser and step frames until its start has finished or
// failed.
class CompositionTest : public TestSupport::EngineTest {
protected:
    template <class T>
    static T* Global() {
        T* found = nullptr;
        // A failed lookup always becomes null, so presence and absence can be checked through the
        // same pointer.
        return Di::TryResolveGlobally(found) ? found : nullptr;
    }
};

TEST_F(CompositionTest, EachModelIsRegisteredOnlyWhereItsSequenceIsSet) {
    // All four combinations are tried, so a model that depended on the other model's sequence
    // would show up in a mixed case.
    struct Case {
        bool skins, elements;
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.skins) + std::to_string(c.elements));
        // Clears the previous case before anything new is made; a model left from {true, true}
        // could otherwise still be found in {false, false}.
        Engine::Runtime::Reset();
        auto* skins = Engine::Object::New<Core::Skins::SkinsUnlockingSequence>();
        auto* elements = Engine::Object::New<Core::ElementsUnlocking::ElementsUnlockingSequence>();
        {
            // The root's fields are set after AddComponent, so it must not wake until both are in
            // place. The closing brace ends the batch before the first lookup.
            Engine::WakeBatch batch;
            Engine::SceneObject* bootstrap = Engine::SceneObject::Create("Bootstrap");
            bootstrap->AddComponent<Corvane::DIFramework::RootDependencyContainer>();
            auto* root = Engine::SceneObject::Create("Root", bootstrap)->AddComponent<BootstrapCompositionRoot>();
            TestSupport::SetField(root, "_skinsUnlockingSequence",
                                  Engine::Ref<Core::Skins::SkinsUnlockingSequence>(c.skins ? skins : nullptr));
            TestSupport::SetField(
                root, "_elementsUnlockingSequence",
                Engine::Ref<Core::ElementsUnlocking::ElementsUnlockingSequence>(c.elements ? elements : nullptr));
        }
        auto* skinsModel = Global<Core::Skins::SkinsScreenModel>();
        auto* elementsModel = Global<Core::ElementsUnlocking::ElementsScreenModel>();
        EXPECT_EQ(skinsModel != nullptr, c.skins);
        EXPECT_EQ(Global<Core::Skins::SkinsUnlockingSequence>() != nullptr, c.skins);
        EXPECT_EQ(elementsModel != nullptr, c.elements);
        EXPECT_EQ(Global<Core::ElementsUnlocking::ElementsUnlockingSequence>() != nullptr, c.elements);
        if (skinsModel) {
            EXPECT_EQ(skinsModel->GetSkinsUnlockingSequence(), skins) << "built on the scene's sequence";
            EXPECT_EQ(Global<Core::Skins::SkinsScreenModel>(), skinsModel) << "one shared instance";
        }
    }
}

TEST_F(CompositionTest, TheBootstrapsMarkIsFoundOnlyOnceItsContainerExists) {
    // Also shows that a lookup with no container present simply finds nothing, which the helper
    // turns into null.
    EXPECT_EQ(Global<Corvane::Bootstrap::BootstrapLoadedFlag>(), nullptr) << "a game scene started on its own";
    {
        Engine::WakeBatch batch;
        Engine::SceneObject* bootstrap = Engine::SceneObject::Create("Bootstrap");
        bootstrap->AddComponent<Corvane::DIFramework::RootDependencyContainer>();
        Engine::SceneObject::Create("Flag", bootstrap)
            ->AddComponent<Corvane::Bootstrap::BootstrapLoadedFlagContainer>();
    }
    EXPECT_NE(Global<Corvane::Bootstrap::BootstrapLoadedFlag>(), nullptr);
}

TEST_F(CompositionTest, ASecondSocialStartOnlyReportsTheActivation) {
    SDK::SocialSdkInit::Initialize();
    EXPECT_EQ(SocialSdk::SocialClient::ActivationCount(), 0) << "the activation waits for the done callback";
    // The start finishes over later frames; the done callback then reports the first activation.
    Step(30);
    ASSERT_TRUE(SocialSdk::SocialClient::IsInitialized());
    EXPECT_EQ(SocialSdk::SocialClient::ActivationCount(), 1);
    // The SDK is already initialised, so this call reports at once: the count goes from 1 to 2
    // without a step between.
    SDK::SocialSdkInit::Initialize();
    EXPECT_EQ(SocialSdk::SocialClient::ActivationCount(), 2);
    // False means that the SDK's screen covers the game, so time stops; true gives the game back
    // and time runs at 1 again. Each change is followed by a step before it is checked.
    SocialSdk::SocialClient::SimulateGameShown(false);
    Step();
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f) << "the SDK's screens hold the game";
    SocialSdk::SocialClient::SimulateGameShown(true);
    Step();
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(CompositionTest, AFailedSocialStartIsLoggedAndReportsNothing) {
    SocialSdk::SocialSimulation simulation;
    // The simulation has to be in place before Initialize, or the start would run with the default
    // outcome.
    simulation.failInitialization = true;
    SocialSdk::SocialClient::SetSimulation(simulation);
    SDK::SocialSdkInit::Initialize();
    // The same 30 steps are enough for a successful start in the test above, so a count of 0 here
    // means failure and not an early look.
    Step(30);
    EXPECT_EQ(SocialSdk::SocialClient::ActivationCount(), 0);
    // An assertion and not an expectation, because the next line indexes the first message and
    // needs it to exist.
    ASSERT_EQ(log.Messages(Engine::LogLevel::Error).size(), 1u);
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error)[0], SDK::SocialSdkInit::InitFailedMessage);
}

TEST_F(CompositionTest, TheAttributionDebugLoggingIsSwitchedOff) {
    // Declared outside the batch so that it can be checked after both components have woken.
    AttributionSdk::AttributionComponent* attribution = nullptr;
    {
        Engine::WakeBatch batch;
        Engine::SceneObject* object = Engine::SceneObject::Create("Attribution");
        attribution = object->AddComponent<AttributionSdk::AttributionComponent>();
        object->AddComponent<SDK::AttributionDebugging>();
    }
    EXPECT_FALSE(attribution->IsDebugLogging());
}

} // namespace
} // namespace DI
