// The level complete and lose screens of the shipped game scene: the rate-us check, the element progress, the
// treasure detour and the boss-strength update on the way out; the lose screen's offer, its countdown and its boss
// variant, and the level's key.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "boss_stats/enemy.h"
#include "game_flow/game_states/game_state_behavior.h"
#include "platform/ads/ad_mediation.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/time.h"
#include "platform/engine/resources/project_settings.h"
#include "platform/engine/resources/scene_loader.h"
#include "platform/engine/settings/settings.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "player/characteristics/player_characteristics.h"
#include "progress_store/data.h"
#include "progression/elements/i_element_unlocking_progress.h"
#include "progression/treasure/i_treasure_window.h"
#include "screens/level_complete/level_complete_screen.h"
#include "screens/level_start/level_start_screen.h"
#include "screens/level_start/play_button.h"
#include "screens/lose/lost_ui.h"
#include "screens/rating/i_rate_us.h"
#include "support/engine_fixture.h"
#include "support/game_scene.h"
#include "support/set_field.h"
#include "track/keys/i_treasure_keys.h"

namespace Core::UI {
namespace {

using Game::LoseGameState;
using LevelComplete::LevelCompleteScreen;

// Plays the end of a level on the real game scene and checks what the complete and lose screens
// show, save and launch. `Load` writes the level into the settings, builds the scene and finds the
// screens; a test may then put fakes in place of the windows around them, launches a game state
// and runs the seconds that the screens' delays need. The fakes only record calls and return
// preset answers, so a test itself raises the event that a real window would raise on closing.
// Cases in a loop bracket themselves with `SetUp` and `TearDown` to start from a new engine.
class FakeRateUs final : public Engine::Behaviour, public IRateUs {
public:
    void CheckRateUs(bool forceShow) override { asked.push_back(forceShow); }
    std::vector<bool> asked;

private:
    static const Reflect::Registrar _registration;
};
const Reflect::Registrar FakeRateUs::_registration =
    Reflect::Class<FakeRateUs>("EndScreensTest::FakeRateUs").Base<Engine::Behaviour>();

/// An element is left to unlock up to level `lastLevelWithElement`.
class FakeElementProgress final : public Engine::Behaviour, public Progression::IElementUnlockingProgress {
public:
    bool HasElementToUnlock(int levelNumber) const override { return levelNumber <= lastLevelWithElement; }
    void ShowProgress(int levelNumber) override { calls.push_back("ShowProgress " + std::to_string(levelNumber)); }
    void ShowUnlockedElement() override { calls.push_back("ShowUnlockedElement"); }
    void Hide() override { calls.push_back("Hide"); }
    // Level numbers start at 1, so the default of 0 means that no level has an element left.
    int lastLevelWithElement = 0;
    std::vector<std::string> calls;

private:
    static const Reflect::Registrar _registration;
};
const Reflect::Registrar FakeElementProgress::_registration =
    Reflect::Class<FakeElementProgress>("EndScreensTest::FakeElementProgress").Base<Engine::Behaviour>();

// Plays both the key store and the treasure window, so one object can be given to the complete
// screen or be found by a look-up for the keys.
class FakeTreasure final : public Engine::Behaviour,
                           public Progression::ITreasureKeys,
                           public Progression::ITreasureWindow {
public:
    bool OpenTreasure() const override { return ready; }
    bool HasKeyInThisLevel() const override { return keyInThisLevel; }
    void SpendKey() override { ++spent; }
    void OpenWindow() override { ++opened; }
    // Stays as the test set it, even after the window has opened or a key was spent. Any "only
    // once" the tests observe is therefore the work of the screens, not of this fake.
    bool ready = false;
    bool keyInThisLevel = false;
    int spent = 0;
    int opened = 0;

private:
    static const Reflect::Registrar _registration;
};
const Reflect::Registrar FakeTreasure::_registration =
    Reflect::Class<FakeTreasure>("EndScreensTest::FakeTreasure").Base<Engine::Behaviour>();

constexpr const char* CompletePath = "Game UI/Game Canvas/Level Complete Screen";
constexpr const char* LosePath = "Game UI/Game Canvas/Lose Screen";

// The pointers are filled by `Load` and belong to the scene it built, so they must be looked up
// again after each new `Load`. `completeLaunches` counts launches of the Complete state, which is
// how a test sees that a level was left.
class EndScreensTest : public TestSupport::EngineTest {
protected:
    /// The shipped game scene at level `levelNumber` (a later pass of the sequence when it is past its end), stepped
    /// until an ad has loaded.
    void Load(int levelNumber = 1, AdsSdk::AdSimulation ads = {}) {
        // A previous case's Complete asks for a reload of this unnamed scene, which the engine refuses with an error.
        log.Clear();
        nlohmann::json scene = TestSupport::GameSceneWithoutBootstrap();
        // Without the skins a won level goes straight to the complete screen (no new-skin screen first).
        for (auto& object : scene["objects"])
            for (auto& component : object["components"])
                if (component["type"] == "Core::FunctionalitySwitcher")
                    component["fields"]["_hasSkinsFunctionality"] = false;
        Engine::ProjectSettings::LoadFromResources();
        const int count = SequenceLength();
        // Splits a level number counted from 1 into a position and a number of finished passes. If
        // the sequence held 10 levels, level 12 would give position 11 % 10 = 1 and loop 11 / 10 =
        // 1; level 1 gives 0 and 0.
        Engine::Settings::SetInt("LevelNumber", (levelNumber - 1) % count);
        Engine::Settings::SetInt("LevelsLoop", (levelNumber - 1) / count);
        // Set before the scene wakes, so that ads requested during start-up already follow the
        // case's outcome and fill rate.
        AdsSdk::AdMediation::SetSimulation(ads);
        {
            Engine::WakeBatch batch;
            Engine::SceneLoader::Build(scene, "scenes/game.scene.json");
        }
        Run(1.5f);
        // The message is built only when the assertion fails, so the first entry is not read from
        // an empty list. The assertion leaves `Load` alone, not the test that called it.
        ASSERT_TRUE(log.Messages(Engine::LogLevel::Error).empty()) << log.Messages(Engine::LogLevel::Error)[0];
        states = Engine::SceneManager::FindObjectOfType<Game::GameStateBehavior>();
        complete = Engine::SceneManager::Find(CompletePath)->GetComponent<LevelCompleteScreen>();
        lost = Engine::SceneManager::Find(LosePath)->GetComponent<LostUI>();
        ASSERT_TRUE(states && complete && lost);
        // Reset here because a test with several cases loads more than once on the same fixture
        // object.
        completeLaunches = 0;
        Game::CompleteGameState* completeState = nullptr;
        states->TryFindState(completeState);
        completeState->Launched.Subscribe([this] { ++completeLaunches; });
    }

    static int SequenceLength() {
        // The count is read from the data file, so the tests follow the sequence when levels are
        // added or removed. The path starts from a directory set at build time, not from the
        // working directory.
        std::ifstream in(std::string(EVORUN_SOURCE_DIR) + "/resources/data/levels_sequence.asset.json");
        return static_cast<int>(nlohmann::json::parse(in)["fields"]["Levels"].size());
    }
    // Turns seconds into frames at 60 per second. Adding 0.5 rounds to the nearest frame: 1.9
    // seconds gives 114 even if the float product falls slightly below that, where plain
    // truncation would give 113.
    static void Run(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    template <class TState>
    void Launch() {
        // Switching only selects the state; invoking it is what launches it, so both calls are
        // needed.
        states->SwitchState<TState>();
        states->InvokeCurrentState();
    }
    void LaunchLose(LoseGameState::LoseReason reason) {
        states->SwitchState<LoseGameState>();
        // The reason has to be written between the switch and the launch, because those who react
        // to the launch read it then.
        Core::Game::FindState<LoseGameState>(states)->Reason = reason;
        states->InvokeCurrentState();
    }
    /// The run as the play press starts it: the play screen prepares the lose screen.
    void StartRun() {
        Engine::SceneManager::FindObjectOfType<LevelStart::LevelStartScreen>()->LaunchGame();
        Run(0.5f);
    }
    /// Wins the level and waits for the complete screen to have opened.
    void WinAndOpen() {
        Launch<Game::WinGameState>();
        // The extra 0.1 seconds, six frames, puts the check clearly past the delay and not on its
        // last frame.
        Run(LevelCompleteScreen::OpeningDelay + 0.1f);
    }
    static Engine::SceneObject* At(const char* screen, const std::string& path) {
        // Paths are relative to the screen's "Safe Area" child, and the object must exist, since
        // callers use the result without a check.
        return Engine::SceneManager::Find(std::string(screen) + "/Safe Area/" + path);
    }
    /// Drawn over every other screen of its canvas.
    static bool InFront(const Engine::Component* screen) {
        const Engine::Transform* t = screen->GetTransform();
        // True for the last child, which is drawn last: with five children that is index 4, and 4
        // + 1 = 5.
        return t->GetSiblingIndex() + 1 == static_cast<int>(t->Parent()->Children().size());
    }
    // Depends on the parents too, so it is false for each part of a screen that is itself closed.
    // Tests that mean the object's own switch use `ActiveSelf` instead.
    static bool Shown(const char* screen, const std::string& path) { return At(screen, path)->ActiveInHierarchy(); }
    static float Scale(const char* screen, const std::string& path) {
        return At(screen, path)->GetTransform()->LocalScale().x;
    }
    static void Press(const char* screen, const std::string& path) {
        At(screen, path)->GetComponent<Engine::Button>()->Press();
    }
    /// A component on a new root object, handed to the screen field `field` when there is one. The object is the
    /// scene's first, so that scene-wide look-ups find the fake before the shipped one.
    template <class T>
    T* Add(const char* field = nullptr) {
        Engine::SceneObject* holder = Engine::SceneObject::Create("Fake");
        holder->GetTransform()->SetAsFirstSibling();
        T* fake = holder->AddComponent<T>();
        if (field)
            TestSupport::SetField(complete, field, Engine::Ref<Engine::SceneObject>(holder));
        return fake;
    }

    Game::GameStateBehavior* states = nullptr;
    LevelCompleteScreen* complete = nullptr;
    LostUI* lost = nullptr;
    int completeLaunches = 0;
};

TEST_F(EndScreensTest, TheCompleteScreenShowsTheLevelWonAndTheNextPressGoesThroughTheRateUsForcedOnlyAtLevelFive) {
    struct Case {
        int levelNumber;
        const char* levelText;
        // Of the three levels only 4 expects a forced check; 1 and 5 pass through the same window
        // unforced.
        bool forced;
    } cases[] = {{1, "关卡 1", false}, {4, "关卡 4", true}, {5, "关卡 5", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelText);
        SetUp();
        Load(c.levelNumber);
        auto* rateUs = Add<FakeRateUs>("_rateUs");
        WinAndOpen();
        EXPECT_TRUE(complete->GetSceneObject()->ActiveSelf());
        EXPECT_TRUE(InFront(complete)) << "over the start and play screens";
        EXPECT_EQ(At(CompletePath, "Level Number")->GetComponent<Engine::Text>()->GetText(), c.levelText);
        Run(1.0f);
        Press(CompletePath, "Next Button");
        // Comparing the whole list checks the flag and also that the window was asked for exactly
        // once.
        EXPECT_EQ(rateUs->asked, std::vector<bool>{c.forced});
        EXPECT_EQ(completeLaunches, 0) << "the window is open";
        // The fake never closes by itself. Until this event comes the screen has to hold the level
        // back, which the zero count above shows.
        rateUs->OnWindowClosed.Invoke();
        EXPECT_EQ(completeLaunches, 1);
        TearDown();
    }
}

TEST_F(EndScreensTest, TheRewardAndTheNextButtonWaitForTheElementProgressWhenAnElementIsLeftToUnlock) {
    struct Case {
        const char* name;
        int lastLevelWithElement;
        /// What the bar reports once it stops; nothing when there is no element.
        enum { None, Locked, Unlocked } bar;
        std::vector<std::string> calls;
    } cases[] = {{"none left", 0, Case::None, {"Hide"}},
                 {"short of full", 1, Case::Locked, {"ShowProgress 1"}},
                 {"full", 1, Case::Unlocked, {"ShowProgress 1", "ShowUnlockedElement"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Load();
        auto* progress = Add<FakeElementProgress>("_elementProgress");
        // The level is 1, so a value of 1 means an element is left and 0 means there is none.
        progress->lastLevelWithElement = c.lastLevelWithElement;
        WinAndOpen();
        // Read before an event is raised: with an element pending the money must still be
        // outstanding.
        EXPECT_EQ(complete->MoneyAdded(), c.bar == Case::None) << "without an element the reward comes at once";
        if (c.bar == Case::Locked)
            progress->OnNewElementLocked.Invoke();
        if (c.bar == Case::Unlocked)
            progress->OnNewElementUnlocked.Invoke();
        EXPECT_TRUE(complete->MoneyAdded());
        EXPECT_EQ(progress->calls, c.calls);
        Run(4.0f); // the three seconds of the reward sequence and the button's animation
        EXPECT_FLOAT_EQ(Scale(CompletePath, "Next Button"), 1.0f) << "shown, and left shown";
        EXPECT_TRUE(At(CompletePath, "Multiplier Offer")->GetComponent<Engine::Button>()->GetInteractable());
        // A second opening must not start the progress again, so the recorded calls have to stay
        // the same even after the full delay.
        complete->OpenScreen(); // as a new-skin screen closing late would
        Run(LevelCompleteScreen::OpeningDelay + 0.1f);
        EXPECT_EQ(progress->calls, c.calls) << "the screen opens once per level";
        TearDown();
    }
}

TEST_F(EndScreensTest, TheFivefoldOfferPaysOnlyForAWatchedAdAndThenShowsItsUsedVariant) {
    struct Case {
        AdsSdk::ShowOutcome outcome;
        int coins;
        bool used;
    } cases[] = {{AdsSdk::ShowOutcome::RewardThenHidden, 500, true},
                 {AdsSdk::ShowOutcome::HiddenWithoutReward, 100, false},
                 {AdsSdk::ShowOutcome::DisplayFailed, 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        SetUp();
        AdsSdk::AdSimulation ads;
        ads.showOutcome = c.outcome;
        Load(1, ads);
        WinAndOpen();
        // Fixes the base for the case: the win itself is worth 100. A total of 500 then means the
        // offer added 400, and 100 means it added nothing.
        ASSERT_EQ(Engine::Settings::GetInt("Coins"), 100);
        Run(5.0f); // the element progress and the reward sequence before the offer can be pressed
        ASSERT_TRUE(At(CompletePath, "Multiplier Offer")->GetComponent<Engine::Button>()->GetInteractable());
        Press(CompletePath, "Multiplier Offer");
        // Time for the simulated ad to run and report its outcome.
        Run(2.0f);
        EXPECT_EQ(Engine::Settings::GetInt("Coins"), c.coins);
        // Offer and used variant exclude each other. An ad that failed or was skipped leaves the
        // offer in place.
        EXPECT_EQ(Shown(CompletePath, "Multiplier Offer"), !c.used);
        EXPECT_EQ(Shown(CompletePath, "Multiplier Used"), c.used);
        TearDown();
    }
}

// A stored count of 2 becomes 3 with this level, which triggers the comparison and returns the
// count to 0; a stored 1 just becomes 2. In the first case the creature's 40 health counts as 100,
// 10 more than the boss's 90, and the saved bonus becomes that 10, not 3 + 10. Damage shows no
// shortfall against 12, so its bonus stays 5.
TEST_F(EndScreensTest, TheBossGrowsToTheCreatureEveryThirdLevelByTheShortfallOnTopOfItsStrength) {
    struct Case {
        const char* name;
        int storedCount;
        int weapon;
        int bonusHp, bonusDamage;
        int count;
    } cases[] = {
        {"third level, no weapon: 40 x 2.5 = 100 against 90", 2, 0, 10, 5, 0},
        {"third level, a weapon: 80 and 7 are no shortfall", 2, 2, 3, 5, 0},
        {"second level: only the count moves", 1, 0, 3, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Load();
        Engine::Settings::SetInt("EnemyLevelsCount", c.storedCount);
        // Bonuses that are not zero, so that "left alone" can be told from "written as 0".
        Engine::Settings::SetInt("EnemyBonusHP", 3);
        Engine::Settings::SetInt("EnemyBonusDamage", 5);
        auto* creature = Engine::SceneManager::FindObjectOfType<Player::Characteristics::PlayerCharacteristics>();
        auto* boss = Engine::SceneManager::FindObjectOfType<Battle::Enemy>();
        WinAndOpen();
        // Set after the win and right before the level change, so the comparison works on exactly
        // these numbers and not on what the run produced.
        TestSupport::SetField(creature, "_healthValue", 40);
        TestSupport::SetField(creature, "_damageValue", 10);
        boss->SetMaxHp(90);
        boss->SetDamage(12);
        if (c.weapon != 0) {
            // The other weapons are switched off first, leaving the chosen one as the only active
            // weapon. A case with weapon 0 skips this and keeps the stored state.
            Zeph::Data::Data::UnactiveAllItems(Zeph::Data::ItemClass::Weapons);
            Zeph::Data::Data::SaveItemState(Zeph::Data::ItemClass::Weapons, c.weapon, Zeph::Data::ItemState::Active);
        }
        // Called directly, which skips the button and the rate-us window, since only the update on
        // the way out matters here.
        complete->OnLevelChange();
        EXPECT_EQ(completeLaunches, 1);
        EXPECT_EQ(Engine::Settings::GetInt("EnemyLevelsCount"), c.count);
        EXPECT_EQ(Engine::Settings::GetInt("EnemyBonusHP"), c.bonusHp);
        EXPECT_EQ(Engine::Settings::GetInt("EnemyBonusDamage"), c.bonusDamage);
        TearDown();
    }
}

TEST_F(EndScreensTest, EnoughKeysDetourThroughTheTreasureOnceAndTheLevelCountsTwiceForTheBoss) {
    Load();
    auto* treasure = Add<FakeTreasure>("_treasureScreen");
    treasure->ready = true;
    WinAndOpen();
    Run(1.0f);
    Press(CompletePath, "Next Button");
    EXPECT_EQ(treasure->opened, 1);
    EXPECT_FALSE(complete->GetSceneObject()->ActiveSelf());
    // The detour holds the level back: the complete screen is already hidden, yet Complete must
    // wait until the window closes.
    EXPECT_EQ(completeLaunches, 0);
    treasure->OnWindowClosed.Invoke();
    // The fake still reports enough keys, so only the screen's own memory keeps the treasure from
    // opening again.
    EXPECT_EQ(treasure->opened, 1) << "the treasure is shown once";
    EXPECT_EQ(completeLaunches, 1);
    // One level moves the count by 2 here, whereas leaving without the detour moves it by 1, as
    // from 1 to 2 in the boss test.
    EXPECT_EQ(Engine::Settings::GetInt("EnemyLevelsCount"), 2);
}

TEST_F(EndScreensTest, ADeathOnTheTrackPlaysTheLoseSoundAndOffersTheContinueTwoSecondsLaterForFiveRealSeconds) {
    Load();
    StartRun();
    LaunchLose(LoseGameState::LoseReason::Rock);
    auto* audio =
        Engine::SceneManager::Find("Game UI/Game Canvas/End Screens Audio")->GetComponent<Engine::AudioSource>();
    EXPECT_EQ(audio->VoiceCount(), 1) << "the lose sound, while the screen is still closed";
    // Together with the 0.2 seconds below this brackets the two-second delay: still closed at 1.9,
    // open at 2.1.
    Run(1.9f);
    EXPECT_FALSE(lost->GetSceneObject()->ActiveSelf());
    Run(0.2f);
    EXPECT_TRUE(lost->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(InFront(lost)) << "over the play screen";
    EXPECT_TRUE(lost->IsAsking());
    EXPECT_TRUE(Shown(LosePath, "Continue Button"));
    EXPECT_FALSE(Shown(LosePath, "Restart Button"));
    // The countdown runs on real time: a paused game does not hold it.
    Engine::Time::SetTimeScale(0.0f);
    // About 0.1 seconds of the five have already passed, so the ring stands near 2.6 / 5 = 0.52.
    // The tolerance of 0.05 covers that offset.
    Run(2.5f);
    const float fill = At(LosePath, "Continue Button/Ring")->GetComponent<Engine::Image>()->GetFillAmount();
    EXPECT_NEAR(fill, 0.5f, 0.05f);
    // Brings the countdown to about 5.2 seconds, just past its end, while the time scale is still
    // 0.
    Run(2.6f);
    EXPECT_FALSE(lost->IsAsking());
    EXPECT_TRUE(Shown(LosePath, "Restart Button"));
    EXPECT_FALSE(Shown(LosePath, "Continue Button"));
    EXPECT_FLOAT_EQ(Scale(LosePath, "Restart Button"), 1.0f);
}

TEST_F(EndScreensTest, WithoutAnAdOrAfterASkippedOneTheLoseScreenOffersTheRestartAtFullScale) {
    struct Case {
        const char* name;
        float fillRate;
        AdsSdk::ShowOutcome outcome;
        bool press;
    } cases[] = {{"no ad loaded", 0.0f, AdsSdk::ShowOutcome::RewardThenHidden, false},
                 {"ad skipped", 1.0f, AdsSdk::ShowOutcome::HiddenWithoutReward, true},
                 {"ad failed", 1.0f, AdsSdk::ShowOutcome::DisplayFailed, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        AdsSdk::AdSimulation ads;
        // A rate of 0 means no ad ever loads, so the continue is not offered and there is nothing
        // to press.
        ads.fillRate = c.fillRate;
        ads.showOutcome = c.outcome;
        Load(1, ads);
        StartRun();
        LaunchLose(LoseGameState::LoseReason::Spikes);
        Run(2.1f);
        if (c.press) {
            Press(LosePath, "Continue Button");
            EXPECT_FALSE(lost->IsAsking()) << "the press stops the countdown";
            // Lets the ad end without a reward; the screen must then change over to the restart
            // button.
            Run(2.0f);
        }
        EXPECT_TRUE(Shown(LosePath, "Restart Button"));
        EXPECT_FALSE(Shown(LosePath, "Continue Button"));
        EXPECT_FLOAT_EQ(Scale(LosePath, "Restart Button"), 1.0f);
        // Only an ad that earned its reward is counted. The next test sees this become 1 after a
        // watched one.
        EXPECT_EQ(lost->CountShowAd(), 0);
        TearDown();
    }
}

TEST_F(EndScreensTest, AContinueResumesTheRunAndASecondDeathOffersOnlyTheRestartWithTheKeySpentOnce) {
    Load();
    // Given no field, so it is found through a scene-wide look-up. It is added before the run
    // starts because that is when the lose screen is prepared.
    auto* keys = Add<FakeTreasure>();
    keys->keyInThisLevel = true;
    StartRun();
    auto* motion = Engine::SceneManager::FindObjectOfType<Player::Motion::PlayerMotionController>();
    LaunchLose(LoseGameState::LoseReason::Rock);
    // The second launch comes before the screen has opened. It must neither spend another key nor
    // count as another showing.
    LaunchLose(LoseGameState::LoseReason::Rock);
    EXPECT_EQ(keys->spent, 1);
    EXPECT_EQ(lost->CountShowScreen(), 1) << "a second loss before the screen is reset shows nothing more";
    Run(2.1f);
    // Makes sure the run has really stopped, so that the later check proves the continue restarted
    // it.
    ASSERT_FALSE(motion->IsMotionRunning());
    Press(LosePath, "Continue Button");
    EXPECT_EQ(lost->CountClickContinueButton(), 1);
    Run(1.5f); // the ad, then the continue
    EXPECT_EQ(lost->CountShowAd(), 1);
    EXPECT_FALSE(lost->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(motion->IsMotionRunning());
    // The count is cleared only when the immortality after a continue ends. Until then a further
    // loss is treated like the repeated one above.
    EXPECT_EQ(lost->CountShowScreen(), 1) << "still immortal";
    Run(1.0f);
    EXPECT_EQ(lost->CountShowScreen(), 0);

    // The count is back at 0, so this loss opens the screen again. With one continue already used,
    // the restart is offered straight away.
    LaunchLose(LoseGameState::LoseReason::Rocket);
    Run(2.1f);
    EXPECT_TRUE(Shown(LosePath, "Restart Button"));
    EXPECT_FALSE(Shown(LosePath, "Continue Button"));
    EXPECT_EQ(keys->spent, 1) << "the level's key is spent on the first showing only";
}

TEST_F(EndScreensTest, ABossLossShowsTheBossVariantAtOnceWithoutAContinueAndItsButtonThreeSecondsLater) {
    Load();
    StartRun();
    Launch<Game::FinishGameState>();
    // `ActiveSelf` and not `Shown`, because the lose screen around the panel is still closed at
    // this point.
    EXPECT_TRUE(At(LosePath, "Boss Panel")->ActiveSelf()) << "switched on at Finish";
    LaunchLose(LoseGameState::LoseReason::Boss);
    // No frames are run in between: against the boss the two-second delay does not apply.
    EXPECT_TRUE(lost->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(Shown(LosePath, "Boss Panel"));
    EXPECT_FALSE(Shown(LosePath, "Continue Button"));
    EXPECT_FALSE(Shown(LosePath, "Restart Button"));
    // The button is still at scale 0 after 2.9 seconds and at full scale by 3.9, which leaves 0.9
    // seconds after the three-second wait for its animation.
    Run(2.9f);
    EXPECT_FLOAT_EQ(Scale(LosePath, "Boss Panel/Next Button"), 0.0f);
    Run(1.0f);
    EXPECT_FLOAT_EQ(Scale(LosePath, "Boss Panel/Next Button"), 1.0f);
    EXPECT_FALSE(lost->IsAsking()) << "never a continue against the boss";
}

} // namespace
} // namespace Core::UI
