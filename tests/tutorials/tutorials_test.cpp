// The tutorials and reminders of the shipped game scene: the first level's stop, the second level's upgrade lesson,
// the upgrade reminder's frames and hands, and the objects hidden on the tutorial level.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game_flow/game_states/game_state_behavior.h"
#include "game_flow/levels/level_model.h"
#include "platform/ads/ad_mediation.h"
#include "platform/camera/virtual_camera.h"
#include "platform/engine/core/input.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/resources/project_settings.h"
#include "platform/engine/resources/scene_event.h"
#include "platform/engine/resources/scene_loader.h"
#include "platform/engine/settings/settings.h"
#include "platform/engine/ui/button.h"
#include "player/motion/player_motion_controller.h"
#include "progression/coins/coin_manager_saver.h"
#include "progression/upgrades/damage_modification.h"
#include "progression/upgrades/health_modification.h"
#include "screens/level_start/play_button.h"
#include "support/engine_fixture.h"
#include "support/game_scene.h"
#include "tutorials/level_add_ons.h"
#include "tutorials/tutorial_collect_elements.h"
#include "tutorials/tutorial_upgrade_player.h"
#include "tutorials/upgrade_reminer.h"

namespace {

// Runs the shipped game scene on a chosen level with a chosen purse and checks which lessons and
// hints appear. Load writes the saved settings, builds the scene and fetches the two upgrades;
// after that a test presses buttons or taps, steps frames and reads the result from scene objects
// and from the settings. Tests that load more than once reset the runtime in between and write the
// tutorial key again where they need it. The upgrade pointers belong to the latest load and must
// not be used between a reset and the next one.
class TutorialsTest : public TestSupport::EngineTest {
protected:
    /// The shipped game scene on the level at `levelIndex` of the sequence, stepped until the start screen shows.
    void Load(int levelIndex, int coins) {
        // The settings are written before the scene is built, so its components find them when
        // they wake.
        Engine::Settings::SetInt("Coins", coins);
        Engine::Settings::SetInt(Core::Saves::LevelModel::SpecificKey, levelIndex);
        Engine::Settings::SetInt("PrivacyAccepted", 1);
        AdsSdk::AdMediation::SetSimulation({});
        TestSupport::BuildGameSceneWithoutBootstrap();
        Step();
        // A fatal assertion in a helper returns from the helper only, and the test body goes on.
        // Indexing the first message is fine because the text is evaluated only when the list is
        // not empty.
        ASSERT_TRUE(log.Messages(Engine::LogLevel::Error).empty()) << log.Messages(Engine::LogLevel::Error)[0];
        damage = Engine::SceneManager::FindObjectOfType<Core::Upgrades::DamageModification>();
        health = Engine::SceneManager::FindObjectOfType<Core::Upgrades::HealthModification>();
        ASSERT_TRUE(damage && health);
    }

    // Turns seconds into frames at 60 per second, rounded to the nearest: 0.2 s becomes 12 frames.
    static void Run(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    static Engine::SceneObject* Find(const std::string& path) { return Engine::SceneManager::Find(path); }
    static Engine::SceneObject* StartScreen(const std::string& child) {
        return Find("Game UI/Game Canvas/Level Start Screen/Safe Area/" + child);
    }
    // Takes for granted that the object and its button exist; a wrong name ends in a null
    // dereference, not in a failed expectation.
    static Engine::Button* ButtonOf(const char* name) { return StartScreen(name)->GetComponent<Engine::Button>(); }
    // Reads the stored value, so a purchase counts here only once it has reached the settings.
    static int Coins() { return Engine::Settings::GetInt("Coins"); }
    // One axis stands for the whole scale; the tests read 0 as a hidden hand.
    static float ScaleOf(Engine::SceneObject* o) { return o->GetTransform()->LocalScale().x; }
    // Calls the click handler directly, without a pointer event, so the state of the button on
    // screen plays no part.
    void PressPlay() {
        Engine::SceneManager::FindObjectOfType<Core::UI::LevelStart::LevelStartScreen>()
            ->GetSceneObject()
            ->GetComponentInChildren<Core::UI::LevelStart::PlayButton>(true)
            ->OnClick();
    }

    Core::Upgrades::DamageModification* damage = nullptr;
    Core::Upgrades::HealthModification* health = nullptr;
};

// The lesson interrupts a run in progress: the creature moves at 0.2 s, stands by 0.7 s with the
// tutorial elements in place of the default pickups, and a tap reverses both changes.
TEST_F(TutorialsTest, TheFirstLevelStopsTheCreatureSwapsThePickupsAndATapRunsOn) {
    Load(0, 0);
    auto* tutorial = Engine::SceneManager::FindObjectOfType<TutorialCollectElements>();
    auto* motion = Engine::SceneManager::FindObjectOfType<Core::Player::Motion::PlayerMotionController>();
    ASSERT_TRUE(tutorial && motion);
    // With empty lists the loops below would check nothing and still pass.
    ASSERT_FALSE(tutorial->ElementsTutorial().empty());
    ASSERT_FALSE(tutorial->StoneElementsDefault().empty());
    PressPlay();
    Run(0.2f);
    EXPECT_TRUE(motion->IsMotionRunning());
    Run(0.5f);
    EXPECT_TRUE(tutorial->IsShowing());
    EXPECT_FALSE(motion->IsMotionRunning()) << "the creature stands";
    for (const auto& element : tutorial->ElementsTutorial())
        EXPECT_TRUE(element->GetSceneObject()->ActiveSelf());
    for (const auto& pickup : tutorial->StoneElementsDefault())
        EXPECT_FALSE(pickup->GetSceneObject()->ActiveSelf());
    Run(1.0f);
    EXPECT_TRUE(tutorial->IsShowing()) << "it waits";

    // Press and release each get a frame of their own, so that the input passes through both
    // states. One frame with both would leave only the released pointer to be seen.
    Engine::Input::SetPointer(true, {540, 800});
    Step();
    Engine::Input::SetPointer(false, {540, 800});
    Step();
    EXPECT_FALSE(tutorial->IsShowing()) << "a tap runs on before the time is up";
    EXPECT_TRUE(motion->IsMotionRunning());
    for (const auto& element : tutorial->ElementsTutorial())
        EXPECT_FALSE(element->GetSceneObject()->ActiveSelf());
    for (const auto& pickup : tutorial->StoneElementsDefault())
        EXPECT_TRUE(pickup->GetSceneObject()->ActiveSelf());
}

// Raises the landing event by hand and watches the camera noise, which shows that the listeners
// are connected to this level's own creature and camera.
TEST_F(TutorialsTest, TheAddOnsListenToTheLevelTheyJoin) {
    Load(1, 0);
    auto* motion = Engine::SceneManager::FindObjectOfType<Core::Player::Motion::PlayerMotionController>();
    auto* camera = Engine::SceneManager::Find("Level 2/Player Camera")->GetComponent<CameraRig::VirtualCamera>();
    ASSERT_TRUE(motion && camera);
    Step(); // the shakes silence the camera as they start
    // The gain has to start at zero, otherwise the greater-than check at the end would prove
    // nothing.
    ASSERT_FLOAT_EQ(camera->GetNoise()->amplitudeGain, 0.0f);
    // The event is looked up by its reflected name, so renaming the member breaks this test at run
    // time and not at compile time.
    const Reflect::Field* field = motion->GetType().FindField("JumpShake");
    ASSERT_NE(field, nullptr);
    // The address is computed from a pointer to the type that declares the field. The motion
    // pointer is therefore cast to that type first, which matters if the field comes from a base
    // class.
    static_cast<const Engine::SceneEvent*>(field->address(field->declaringType->CastRaw(motion)))->Invoke();
    Step();
    EXPECT_GT(camera->GetNoise()->amplitudeGain, 0.0f) << "a landing shakes the run camera";
}

TEST_F(TutorialsTest, OnlyTheTutorialLevelHidesItsMarkedObjectsAndHasTheCollectTutorial) {
    const struct {
        int levelIndex;
        bool tutorial;
    } cases[] = {{0, true}, {1, false}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelIndex);
        // The fixture has already been set up once for this test, so each case resets the runtime
        // and repeats the set-up before loading its own level.
        Engine::Runtime::Reset();
        SetUp();
        Load(c.levelIndex, 0);
        EXPECT_EQ(StartScreen("Vibration Button")->ActiveSelf(), !c.tutorial);
        EXPECT_EQ(Engine::SceneManager::FindObjectOfType<TutorialCollectElements>() != nullptr, c.tutorial);
    }
}

// Walks through the whole lesson in order: the gift of coins, the delay before the hand, the
// damage step, the health step, and the return of normal control. It then loads the level again to
// see that the lesson stays away.
TEST_F(TutorialsTest, TheSecondLevelGivesTwoUpgradesAndWalksTheHandOverBothOnce) {
    Load(1, 0);
    // Both costs are read before anything is bought. The level was loaded with no coins, so
    // whatever is in the purse comes from the lesson.
    const int damageCost = damage->Cost();
    const int healthCost = health->Cost();
    EXPECT_EQ(Coins(), damageCost + healthCost) << "exactly one of each";
    auto* tutorial = Engine::SceneManager::FindObjectOfType<TutorialUpgradePlayer>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->IsRunning());
    Engine::SceneObject* hand = StartScreen("Upgrade Tutorial Hand/Hand");
    Engine::SceneObject* drag = Find("Game UI/Game Canvas/Drag Panel");
    EXPECT_TRUE(StartScreen("Input Blocker")->ActiveSelf()) << "until the hand shows";
    EXPECT_FALSE(drag->ActiveSelf()) << "the level cannot be started meanwhile";
    Run(0.3f);
    EXPECT_FLOAT_EQ(ScaleOf(hand), 0.0f) << "the hand waits for the tutorial's delay";
    // 1.1 s in total since loading; the hand has grown to nearly full size by now and the blocker
    // is gone.
    Run(0.8f);
    EXPECT_FALSE(StartScreen("Input Blocker")->ActiveSelf());
    EXPECT_GT(ScaleOf(hand), 0.9f);
    EXPECT_EQ(StartScreen("Upgrade Hint")->GetComponent<Engine::Text>()->GetText(), TutorialUpgradePlayer::DamageHint);
    EXPECT_FALSE(ButtonOf("Health Upgrade Button")->GetInteractable()) << "damage first";

    // The key is stored at the damage press, not at the end of the lesson. From here on the damage
    // half counts as done, even though the health step is still open.
    ButtonOf("Damage Upgrade Button")->Press();
    EXPECT_EQ(Engine::Settings::GetString(UpgradeReminer::TutorialKey), "Yes");
    EXPECT_EQ(Coins(), healthCost);
    EXPECT_TRUE(ButtonOf("Health Upgrade Button")->GetInteractable());
    EXPECT_EQ(StartScreen("Upgrade Hint")->GetComponent<Engine::Text>()->GetText(), TutorialUpgradePlayer::HealthHint);
    // Spends the rest of the gift and ends the lesson, which hands the drag panel back so that the
    // level can be started.
    ButtonOf("Health Upgrade Button")->Press();
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(tutorial->IsRunning());
    EXPECT_TRUE(drag->ActiveSelf());
    EXPECT_FALSE(StartScreen("Upgrade Hint")->ActiveSelf());
    EXPECT_FLOAT_EQ(ScaleOf(hand), 0.0f);

    // The level played again, the damage step done: no second gift.
    Engine::Runtime::Reset();
    // The damage level is put at 0 as well, so the stored key alone must be enough to hold back
    // the lesson and its coins.
    Engine::Settings::SetString(UpgradeReminer::TutorialKey, "Yes");
    Engine::Settings::SetInt("DamageModificationLevel", 0);
    Load(1, 0);
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(Engine::SceneManager::FindObjectOfType<TutorialUpgradePlayer>()->IsRunning());
}

TEST_F(TutorialsTest, SkippedTutorialsLeaveTheSecondLevelFreeToStartWithoutTheLessonOrItsGift) {
    // The switch is static and outlives the scene. It is turned off again straight after loading,
    // before the checks, so that a failing one cannot leave it on for later tests; a fatal
    // assertion inside Load still comes back here.
    Core::LevelSystem::LevelAddOns::SetTutorialsSkipped(true);
    Load(1, 0);
    Core::LevelSystem::LevelAddOns::SetTutorialsSkipped(false);
    EXPECT_FALSE(Engine::SceneManager::FindObjectOfType<TutorialUpgradePlayer>()->IsRunning());
    EXPECT_TRUE(Find("Game UI/Game Canvas/Drag Panel")->ActiveSelf());
    EXPECT_EQ(Coins(), 0);
}

TEST_F(TutorialsTest, LeavingBeforeTheDamageStepBringsTheLessonBackWithoutASecondGift) {
    Load(1, 0);
    const int gift = Coins();
    EXPECT_GT(gift, 0);
    Engine::Runtime::Reset(); // the game closed before the damage press
    // The coins already given are passed in as the saved purse. An unchanged total then means that
    // the second visit added nothing, while the lesson itself runs again.
    Load(1, gift);
    EXPECT_TRUE(Engine::SceneManager::FindObjectOfType<TutorialUpgradePlayer>()->IsRunning());
    EXPECT_EQ(Coins(), gift);
}

// Expresses the purse as a multiple of the damage upgrade's cost, so the cases hold whatever the
// upgrade costs. One payment brings the frame, and two bring the hand as well.
TEST_F(TutorialsTest, TheReminderFramesWhatTheCoinsPayForAndPointsAtWhatTheyPayTwice) {
    Engine::Settings::SetString(UpgradeReminer::TutorialKey, "Yes");
    const struct {
        const char* name;
        double damageCosts;
        bool frame;
        bool hand;
    } cases[] = {
        {"nothing affordable", 0.5, false, false},
        {"one and a half upgrades", 1.5, true, false},
        {"two upgrades", 2.0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Runtime::Reset();
        Engine::Settings::SetString(UpgradeReminer::TutorialKey, "Yes");
        // This first load with an empty purse serves only to learn the cost; the scene under test
        // is the second one.
        Load(2, 0);
        const int cost = damage->Cost();
        Engine::Runtime::Reset();
        Engine::Settings::SetString(UpgradeReminer::TutorialKey, "Yes");
        // With a cost of 100 the three cases would load 50, 150 and 200 coins. A fraction is cut
        // off, which keeps the first two purses below one and two costs.
        Load(2, static_cast<int>(cost * c.damageCosts));
        auto* reminder = Engine::SceneManager::FindObjectOfType<UpgradeReminer>();
        ASSERT_NE(reminder, nullptr);
        EXPECT_EQ(StartScreen("Damage Fire Frame")->ActiveSelf(), c.frame);
        EXPECT_EQ(reminder->IsDamageHandShown(), c.hand);
        Engine::Transform* button = ButtonOf("Damage Upgrade Button")->GetTransform();
        // The shake is brief and comes only now and then, so the largest scale over 240 frames is
        // kept; a single reading could fall between two shakes.
        float largest = 0.0f;
        for (int i = 0; i < 4 * 60; ++i) {
            Step();
            largest = std::max(largest, button->LocalScale().x);
        }
        // The one percent margin separates a real shake from rounding, and an unframed button must
        // stay below it the whole time.
        EXPECT_EQ(largest > 1.01f, c.frame) << "a framed button shakes every few seconds";
    }
}

} // namespace
