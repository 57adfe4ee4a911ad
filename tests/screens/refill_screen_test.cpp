// The refill offer of the boss battle: one full refill for a watched ad, and the battle's end otherwise.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/battle_world.h"
#include "platform/ads/ad_mediation.h"
#include "platform/engine/core/time.h"
#include "platform/engine/ui/button.h"
#include "rewarded_ads/rewarded_ad_button.h"
#include "screens/refill/refill_hp_screen.h"
#include "screens/refill/refill_screen_holder.h"
#include "support/set_field.h"

namespace {

using Core::Game::LoseGameState;

class RefillScreenTest : public BattleTest::BattleWorld {
protected:
    /// The refill screen as the game scene holds it: an always-active holder, the closed screen, its window with
    /// the countdown ring and the ad button.
    void AddRefillScreen() {
        Engine::SceneObject* canvas = Engine::SceneObject::Create("Refill Canvas");
        Engine::SceneObject* screenObject = Engine::SceneObject::Create("Refill Screen", canvas);
        window = Engine::SceneObject::Create("Window", screenObject);
        ring = Engine::SceneObject::Create("Ring", window)->AddComponent<Engine::Image>();
        button = Engine::SceneObject::Create("Refill Button", window);
        button->AddComponent<Engine::Button>();
        button->AddComponent<SDK::Ads::RewardedAdButton>();
        window->SetActive(false);
        screen = screenObject->AddComponent<RefillHPScreen>();
        TestSupport::SetField(screen, "_window", Engine::Ref<Engine::SceneObject>(window));
        TestSupport::SetField(screen, "_fillImage", Engine::Ref<Engine::Image>(ring));
        screenObject->SetActive(false);
        // The scene binds the press to the screen.
        button->GetComponent<Engine::Button>()->onClick.Subscribe(screen, &RefillHPScreen::ShowAd);
        holder = canvas->AddComponent<RefillScreenHolder>();
        TestSupport::SetField(holder, "_refillHpScreen", Engine::Ref<RefillHPScreen>(screen));
    }
    /// The ad stays on screen `watchSeconds` of real time: longer than the offer's five.
    void LoadAnAd(AdsSdk::ShowOutcome outcome, float watchSeconds = 6.0f) {
        AdsSdk::AdSimulation ads;
        ads.showOutcome = outcome;
        ads.watchDuration = watchSeconds;
        AdsSdk::AdMediation::SetSimulation(ads);
        AdsSdk::AdMediation::SetSdkKey("test-key");
        AdsSdk::AdMediation::InitializeSdk();
        Run(0.5f);
        AdsSdk::AdMediation::LoadRewardedAd("rewarded");
        Run(1.0f);
        ASSERT_TRUE(AdsSdk::AdMediation::IsRewardedAdReady("rewarded"));
    }
    LoseGameState::LoseReason Reason() const { return Core::Game::FindState<LoseGameState>(states)->Reason; }
    /// Runs `seconds` of real time while the game may be paused.
    static void RunReal(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    Engine::SceneObject* window = nullptr;
    Engine::SceneObject* button = nullptr;
    Engine::Image* ring = nullptr;
    RefillHPScreen* screen = nullptr;
    RefillScreenHolder* holder = nullptr;
};

TEST_F(RefillScreenTest, ADeadCreatureIsOfferedOneRefillThatOnlyAWatchedAdPays) {
    struct Case {
        const char* name;
        AdsSdk::ShowOutcome outcome;
        bool press;
        std::vector<std::string> launched;
    } cases[] = {{"watched", AdsSdk::ShowOutcome::RewardThenHidden, true, {"Finish"}},
                 {"skipped", AdsSdk::ShowOutcome::HiddenWithoutReward, true, {"Finish", "Lose"}},
                 {"failed", AdsSdk::ShowOutcome::DisplayFailed, true, {"Finish", "Lose"}},
                 {"left to run out", AdsSdk::ShowOutcome::RewardThenHidden, false, {"Finish", "Lose"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Open({.maxHp = 100, .bossDamage = 9, .attackDelay = 2.0f, .health = 5, .damage = 10});
        AddRefillScreen();
        LoadAnAd(c.outcome);
        StartFight();
        Run(2.0f); // the boss's first hit takes the creature's 5
        ASSERT_TRUE(window->ActiveInHierarchy());
        EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
        EXPECT_EQ(launched, std::vector<std::string>{"Finish"});
        if (c.press) {
            button->GetComponent<Engine::Button>()->Press();
            // The countdown stops for the ad: an ad longer than the offer still pays. The boss's next hit comes two
            // seconds after the window closes.
            RunReal(6.3f);
        } else {
            RunReal(4.0f);
            EXPECT_LT(ring->GetFillAmount(), 0.3f);
            EXPECT_TRUE(window->ActiveInHierarchy());
            RunReal(1.2f);
        }
        EXPECT_FALSE(window->ActiveInHierarchy());
        EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
        EXPECT_EQ(launched, c.launched);
        if (c.launched.size() == 1) {
            EXPECT_TRUE(battle->IsFighting());
            EXPECT_EQ(battle->PlayerHp(), 5);
            EXPECT_FLOAT_EQ(battle->Multiplier(), 1.2f);
        } else {
            EXPECT_EQ(Reason(), LoseGameState::LoseReason::Boss);
        }
        TearDown();
    }
}

TEST_F(RefillScreenTest, WithoutALoadedAdTheOfferClosesAtOnceAndTheBattleLooksAtTheHealthAgain) {
    Open({.attackDelay = 30.0f});
    AddRefillScreen();
    StartFight();
    Engine::Time::SetTimeScale(0.0f);
    holder->OpenWindow();
    EXPECT_FALSE(window->ActiveInHierarchy());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(battle->IsFighting()) << "the creature still has its health";
}

} // namespace
