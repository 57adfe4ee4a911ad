// The level start and play screens of the shipped game scene: what they show, the upgrade offers and their ads,
// the play press, and the play screen's opening and closing.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game_flow/game_states/game_state_behavior.h"
#include "game_flow/levels/level_determinant.h"
#include "platform/ads/ad_mediation.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/resources/project_settings.h"
#include "platform/engine/resources/scene_loader.h"
#include "platform/engine/settings/settings.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "progression/upgrades/damage_modification.h"
#include "progression/upgrades/health_modification.h"
#include "progression/upgrades/upgrade_damage_modification_button.h"
#include "progression/upgrades/upgrade_health_modification_button.h"
#include "rewarded_ads/rewarded_ad_button.h"
#include "screens/level_play/level_play_screen.h"
#include "screens/level_start/level_finger_notification.h"
#include "screens/level_start/level_start_screen.h"
#include "support/engine_fixture.h"
#include "support/game_scene.h"
#include "tutorials/tutorial_collect_elements.h"

namespace Core::UI {
namespace {

using Upgrades::UpgradeModificationButton;

/// What an upgrade button shows.
enum class Look { Cost, Blocked, AdOffer, Max };

// Used only in the messages of failed expectations, where a look would otherwise be harder to
// read. The return after the switch covers a value outside the four enumerators.
const char* Name(Look look) {
    switch (look) {
    case Look::Cost:
        return "cost";
    case Look::Blocked:
        return "blocked";
    case Look::AdOffer:
        return "ad offer";
    case Look::Max:
        return "max";
    }
    return "?";
}

// Searches the direct children only and returns the first with that name, or null. The callers use
// the result unchecked, so the names they pass must match the shipped scene.
Engine::SceneObject* Child(const Engine::Component* c, const char* name) {
    for (Engine::Transform* t : c->GetTransform()->Children())
        if (t->GetSceneObject()->GetName() == name)
            return t->GetSceneObject();
    return nullptr;
}

// Works the look out from the panels that are switched on. The order of the checks is the
// precedence: a top-level button counts as Max whatever else is on, and Cost is what remains when
// none of the three panels is active. It reads each panel's own flag, so it also works after the
// start screen has closed.
Look LookOf(const UpgradeModificationButton* button) {
    if (Child(button, "Max Level")->ActiveSelf())
        return Look::Max;
    if (Child(button, "Block Layer")->ActiveSelf())
        return Look::Blocked;
    // An active ad panel is not enough for an offer: while ShowAd is false the button still counts
    // as Blocked.
    if (Child(button, "Ad Panel")->ActiveSelf())
        return button->ShowAd ? Look::AdOffer : Look::Blocked;
    return Look::Cost;
}

class LevelScreensTest : public TestSupport::EngineTest {
protected:
    /// Loads the shipped game scene and steps until Prestart has filled the start screen.
    void Load(int coins, AdsSdk::AdSimulation ads = {}) {
        // Prepares the settings and the ad simulation first and builds the scene afterwards, so
        // whatever the scene reads while it is built or takes its first step already finds this
        // test's values. The pointers to the scene's objects are looked up last, once they exist.
        nlohmann::json scene = TestSupport::GameSceneWithoutBootstrap();
        Engine::ProjectSettings::LoadFromResources();
        Engine::Settings::SetInt("Coins", coins);
        for (auto [key, level] : storedLevels)
            Engine::Settings::SetInt(key, level);
        AdsSdk::AdMediation::SetSimulation(ads);
        {
            Engine::WakeBatch batch;
            Engine::SceneLoader::Build(scene, "scenes/game.scene.json");
        }
        Step();
        // The first message is read only when the list is not empty, because the streamed part
        // runs only on failure. A fatal assertion here leaves Load, not the test that called it.
        ASSERT_TRUE(log.Messages(Engine::LogLevel::Error).empty()) << log.Messages(Engine::LogLevel::Error)[0];
        states = Engine::SceneManager::FindObjectOfType<Game::GameStateBehavior>();
        start = Engine::SceneManager::FindObjectOfType<LevelStart::LevelStartScreen>();
        healthButton = Engine::SceneManager::FindObjectOfType<Upgrades::UpgradeHealthModificationButton>();
        damageButton = Engine::SceneManager::FindObjectOfType<Upgrades::UpgradeDamageModificationButton>();
        health = Engine::SceneManager::FindObjectOfType<Upgrades::HealthModification>();
        damage = Engine::SceneManager::FindObjectOfType<Upgrades::DamageModification>();
        ASSERT_TRUE(states && start && healthButton && damageButton && health && damage);
        // The pointer's type tells TryFindState which state to look for.
        Game::PlayGameState* play = nullptr;
        states->TryFindState(play);
        // The counter is not reset here, so a test that loads several times on one fixture would
        // add up the launches of all its scenes.
        play->Launched.Subscribe([this] { ++playLaunches; });
    }

    // Turns seconds into frames at 60 a second. Adding a half rounds to the nearest frame, so a
    // product that lands just under a whole number does not lose one: 0.5 s gives 30.5, cut to 30
    // frames.
    static void Run(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Tells whether the button is looking for an ad, not whether one is loaded: it is true for an
    // unaffordable upgrade even when no ad ever fills.
    static bool AdStatus(const UpgradeModificationButton* b) {
        return b->GetComponent<SDK::Ads::RewardedAdButton>()->GetActiveStatus();
    }
    static std::string TextOf(const Engine::SceneObject* o) { return o->GetComponent<Engine::Text>()->GetText(); }
    static void Press(const Engine::Component* c) { c->GetComponent<Engine::Button>()->Press(); }
    /// The sprites of the active icons under a widget, in order.
    static std::vector<const Engine::Sprite*> IconSprites(const Engine::Component* widget) {
        std::vector<const Engine::Sprite*> sprites;
        // Inactive children are skipped, which leaves out the hidden template that the icons are
        // copied from. Each active child must carry an Image.
        for (Engine::Transform* icon : widget->GetTransform()->Children())
            if (icon->GetSceneObject()->ActiveSelf())
                sprites.push_back(icon->GetSceneObject()->GetComponent<Engine::Image>()->GetSprite());
        return sprites;
    }
    // The expected icons come from the current level's own element list, so the comparison follows
    // the level data instead of a fixed list. It needs a loaded scene, since it goes through the
    // LevelDeterminant instance.
    static std::vector<const Engine::Sprite*> LevelSprites() {
        std::vector<const Engine::Sprite*> sprites;
        for (const auto& element :
             LevelSystem::Definition::Receiver::LevelDeterminant::Instance()->LevelInformation()->DefaultElements())
            sprites.push_back(element->GetSprite());
        return sprites;
    }
    // The tests read ActiveSelf on the result while the screen is closed, so the lookup by path
    // has to reach inactive objects too.
    Engine::SceneObject* PlayScreen() const {
        return Engine::SceneManager::Find("Game UI/Game Canvas/Level Play Screen");
    }
    Engine::SceneObject* EvolutionBar() const {
        return Engine::SceneManager::Find("Game UI/Game Canvas/Evolution Bar");
    }

    // Settings keys and values that Load writes before it builds the scene, so a test must fill
    // this before calling Load. Left empty, only the coins are written.
    std::vector<std::pair<std::string, int>> storedLevels;
    Game::GameStateBehavior* states = nullptr;
    LevelStart::LevelStartScreen* start = nullptr;
    // Both buttons are held by their common base type, so that one helper or loop can check either
    // of them.
    UpgradeModificationButton* healthButton = nullptr;
    UpgradeModificationButton* damageButton = nullptr;
    Upgrades::IModification* health = nullptr;
    Upgrades::IModification* damage = nullptr;
    int playLaunches = 0;
};

// A simulation in which no ad request is filled, for the cases where an unaffordable upgrade must
// stay blocked.
AdsSdk::AdSimulation NoFill() {
    AdsSdk::AdSimulation ads;
    ads.fillRate = 0.0f;
    return ads;
}

TEST_F(LevelScreensTest, TheStartScreenShowsTheLevelNumberAndBothUpgradesWithTheirCosts) {
    Load(10000);
    auto* number = Engine::SceneManager::FindObjectOfType<LevelStart::LevelNumberShower>();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetComponent<Engine::Text>()->GetText(), "关卡 1");
    for (const UpgradeModificationButton* button : {healthButton, damageButton}) {
        EXPECT_EQ(LookOf(button), Look::Cost);
        EXPECT_FALSE(AdStatus(button)) << "affordable: no ad";
        // Child looks one level deep and starts from a component, so the panel's transform is
        // fetched to search inside it.
        EXPECT_EQ(TextOf(Child(Child(button, "Cost Panel")->GetComponent<Engine::Transform>(), "Cost")), "100");
        EXPECT_EQ(TextOf(Child(button, "Level")), "等级 1");
    }
    EXPECT_FALSE(PlayScreen()->ActiveSelf()) << "the play screen waits for Play";
    // Compares sprite pointers in order, so a wrong order or a missing icon fails as well as a
    // wrong picture.
    EXPECT_EQ(IconSprites(Engine::SceneManager::FindObjectOfType<LevelStart::LevelDefaultElementsShower>()),
              LevelSprites());
}

TEST_F(LevelScreensTest, AnUpgradeShowsWhatTheCoinsAndTheAdsAllow) {
    // One row gives the coins, stored level and ad supply, then the look after the first step,
    // whether the button wants an ad, and the look three seconds later.
    struct Case {
        const char* name;
        int coins;
        int storedHealthLevel;
        AdsSdk::AdSimulation ads;
        Look atStart;
        bool adStatus;
        Look onceAnAdCouldHaveLoaded;
    };
    // The first upgrade costs 100, so 100 and 99 coins are the two sides of the limit. With 99
    // coins both ad supplies start out Blocked, because no ad has loaded after a single step; only
    // the later look tells them apart.
    const Case cases[] = {
        {"affordable", 100, 0, {}, Look::Cost, false, Look::Cost},
        // The shipped table has 31 entries: stored level 29 is its top.
        {"at the top level", 0, 29, {}, Look::Max, false, Look::Max},
        {"unaffordable, no ad fills", 99, 0, NoFill(), Look::Blocked, true, Look::Blocked},
        {"unaffordable, an ad fills", 99, 0, {}, Look::Blocked, true, Look::AdOffer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh engine by calling SetUp and TearDown itself. The test framework
        // also calls SetUp before the body and TearDown after it, so the fixture has to bear both
        // being called twice in a row.
        SetUp();
        storedLevels = {{"HealthModificationLevel", c.storedHealthLevel}};
        Load(c.coins, c.ads);
        EXPECT_EQ(LookOf(healthButton), c.atStart) << Name(LookOf(healthButton));
        EXPECT_EQ(AdStatus(healthButton), c.adStatus);
        Run(3.0f);
        EXPECT_EQ(LookOf(healthButton), c.onceAnAdCouldHaveLoaded) << Name(LookOf(healthButton));
        TearDown();
    }
}

TEST_F(LevelScreensTest, AnAdThatBecomesReadyTurnsTheBlockedUpgradeIntoAnOfferWithinAQuarterSecond) {
    Load(0);
    ASSERT_EQ(LookOf(healthButton), Look::Blocked);
    int frames = 0;
    // The cap of 600 frames, ten seconds, turns an ad that never arrives into a failed assertion
    // instead of an endless loop.
    while (!AdsSdk::AdMediation::IsRewardedAdReady("rewarded") && frames < 600) {
        Step();
        ++frames;
    }
    ASSERT_LT(frames, 600) << "the ad supply requests an ad by itself";
    int waited = 0;
    // Counts the frames between the ad becoming ready and the button showing it. The check every
    // 0.25 s takes up to 15 frames, plus one for the frame that does it, which gives the limit of
    // 16.
    while (LookOf(healthButton) != Look::AdOffer && waited < 60) {
        Step();
        ++waited;
    }
    EXPECT_LE(waited, 16) << "0.25 s at 60 frames a second, and the frame of the check";
    EXPECT_EQ(LookOf(damageButton), Look::AdOffer);
    EXPECT_TRUE(AdStatus(healthButton));
}

TEST_F(LevelScreensTest, APaidUpgradeThatLeavesTooFewCoinsReChecksBothButtons) {
    struct Case {
        const char* name;
        AdsSdk::AdSimulation ads;
        Look afterwards;
    };
    for (const Case& c : {Case{"no ad", NoFill(), Look::Blocked}, Case{"an ad is ready", {}, Look::AdOffer}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        Load(100, c.ads); // one first upgrade's worth
        // Gives the ad time to load while the upgrade is still affordable. The looks are checked
        // right after the press with no step between, so the offer can appear only if the ad was
        // ready beforehand.
        Run(2.0f);
        ASSERT_EQ(LookOf(healthButton), Look::Cost);
        Press(healthButton);
        EXPECT_EQ(health->Level(), 2);
        EXPECT_EQ(Engine::Settings::GetInt("Coins"), 0);
        EXPECT_EQ(LookOf(healthButton), c.afterwards) << Name(LookOf(healthButton));
        // The damage button was not pressed, but the shared coins went from 100 to 0, so it must
        // change its look as well.
        EXPECT_EQ(LookOf(damageButton), c.afterwards) << Name(LookOf(damageButton));
        EXPECT_TRUE(AdStatus(healthButton));
        EXPECT_TRUE(AdStatus(damageButton));
        TearDown();
    }
}

TEST_F(LevelScreensTest, TheAdOfferBuysTheUpgradeOnlyWhenTheAdPaysOut) {
    struct Case {
        AdsSdk::ShowOutcome outcome;
        int healthLevel;
    };
    for (const Case& c :
         {Case{AdsSdk::ShowOutcome::RewardThenHidden, 2}, Case{AdsSdk::ShowOutcome::HiddenWithoutReward, 1},
          Case{AdsSdk::ShowOutcome::DisplayFailed, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        SetUp();
        AdsSdk::AdSimulation ads;
        ads.showOutcome = c.outcome;
        // With 40 coins the upgrade at 100 cannot be bought, so any rise in level must come from
        // the ad. The coins have to be still 40 afterwards.
        Load(40, ads);
        Run(2.0f);
        ASSERT_EQ(LookOf(healthButton), Look::AdOffer);
        Press(healthButton);
        EXPECT_EQ(health->Level(), 1) << "nothing is granted inside the press";
        Press(healthButton); // while the ad shows: ignored
        Run(2.0f);
        EXPECT_EQ(health->Level(), c.healthLevel);
        EXPECT_EQ(Engine::Settings::GetInt("Coins"), 40);
        EXPECT_EQ(damage->Level(), 1);
        Run(2.0f);
        EXPECT_EQ(LookOf(healthButton), Look::AdOffer) << "a new ad is loaded for the next offer";
        TearDown();
    }
}

TEST_F(LevelScreensTest, ThePlayPressClosesTheStartScreenOpensThePlayScreenAndASecondPressDoesNothing) {
    Load(10000);
    auto* finger = Engine::SceneManager::FindObjectOfType<LevelStart::LevelFingerNotification>();
    ASSERT_NE(finger, nullptr);
    int closings = 0;
    start->ClosingScreen.Subscribe([&] { ++closings; });
    // The argument true includes inactive objects; the play button is inactive in the scene and
    // would not be found otherwise.
    auto* playButton = start->GetSceneObject()->GetComponentInChildren<LevelStart::PlayButton>(true);
    ASSERT_NE(playButton, nullptr);
    EXPECT_FALSE(playButton->GetSceneObject()->ActiveSelf()) << "the drag area presses it";

    // The click handler is called directly, and the checks up to the next Run follow without a
    // step, so the switch of screens has to happen inside the press itself. Only the start
    // screen's fade needs time.
    playButton->OnClick();
    EXPECT_EQ(playLaunches, 1);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(finger->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(PlayScreen()->ActiveSelf());
    EXPECT_TRUE(EvolutionBar()->ActiveSelf());
    EXPECT_FALSE(log.Contains("----")) << "the first level has its collect-elements tutorial";
    auto* playNumber = Engine::SceneManager::FindObjectOfType<LevelPlay::LevelNumberShower>();
    ASSERT_NE(playNumber, nullptr);
    EXPECT_EQ(playNumber->GetComponent<Engine::Text>()->GetText(), "关卡 1");
    const std::vector<const Engine::Sprite*> levelSprites = LevelSprites();
    EXPECT_FALSE(levelSprites.empty()) << "the first level names its elements";
    EXPECT_EQ(IconSprites(Engine::SceneManager::FindObjectOfType<LevelPlay::LevelDefaultElementsShower>()),
              levelSprites)
        << "the same icons, made again in the play screen's own widget";
    Run(1.0f);
    EXPECT_FALSE(start->GetSceneObject()->ActiveSelf()) << "closed once its fade is over";

    // By now the start screen is closed and the state is already Play, so a repeated press must
    // leave both counters at 1.
    playButton->OnClick();
    Run(0.5f);
    EXPECT_EQ(playLaunches, 1);
    EXPECT_EQ(closings, 1);

    // Switching and invoking are separate calls, and both are made here to enter Finish.
    states->SwitchState<Game::FinishGameState>();
    states->InvokeCurrentState();
    Run(1.0f);
    EXPECT_FALSE(PlayScreen()->ActiveSelf()) << "Finish closes the play screen";
    EXPECT_FALSE(EvolutionBar()->ActiveSelf()) << "the battle's bars take its place";
}

TEST_F(LevelScreensTest, ALevelWithATutorialStartsItWhenThePlayScreenOpens) {
    Load(10000); // the first level, which the game gives its collect-elements tutorial
    auto* tutorial = Engine::SceneManager::FindObjectOfType<TutorialCollectElements>();
    ASSERT_NE(tutorial, nullptr);
    start->GetSceneObject()->GetComponentInChildren<LevelStart::PlayButton>(true)->OnClick();
    Run(1.0f);
    EXPECT_TRUE(tutorial->IsShowing());
    EXPECT_FALSE(log.Contains("----"));
}

TEST_F(LevelScreensTest, TheBlockedUpgradesStopLookingForAdsOnceTheScreenCloses) {
    Load(0, NoFill());
    start->GetSceneObject()->GetComponentInChildren<LevelStart::PlayButton>(true)->OnClick();
    Run(1.0f);
    AdsSdk::AdMediation::SetSimulation({}); // ads fill from now on
    // Five seconds is far longer than the quarter-second check and than the three seconds in which
    // an offer appears on an open screen, so buttons that are still Blocked have stopped checking.
    Run(5.0f);
    EXPECT_EQ(LookOf(healthButton), Look::Blocked);
    EXPECT_EQ(LookOf(damageButton), Look::Blocked);
}

} // namespace
} // namespace Core::UI
