// The boss battle: taps, the boss's attacks, the refill offer and the end of the battle either way.
#include <gtest/gtest.h>

#include "battle/i_refill_window.h"
#include "battle_world.h"
#include "platform/ads/ad_mediation.h"
#include "platform/analytics/analytics_service.h"
#include "platform/engine/animation/animator_controller.h"
#include "platform/engine/core/time.h"

namespace BattleTest {
namespace {

using Core::Game::LoseGameState;

/// Stands where the refill screen does: counts the offers.
class CountingRefillWindow final : public Engine::Behaviour, public Core::Battle::IRefillWindow {
public:
    void OpenWindow() override { ++opened; }
    int opened = 0;

private:
    static const Reflect::Registrar _registration;
};

const Reflect::Registrar CountingRefillWindow::_registration =
    Reflect::Class<CountingRefillWindow>("BattleTest::CountingRefillWindow").Base<Engine::Behaviour>();

class FinalGameTest : public BattleWorld {
protected:
    // Reads the reason from the state object itself, so it means something once "Lose" has been
    // launched.
    LoseGameState::LoseReason Reason() {
        LoseGameState* lose = nullptr;
        states->TryFindState(lose);
        return lose->Reason;
    }
    /// A refill window in the scene and a rewarded advertisement loaded and ready.
    CountingRefillWindow* OfferRefills() {
        // Call this after Open and before StartFight: it runs 1.5 s of simulated time, which would
        // otherwise eat into the boss's attack delay.
        auto* holder = Engine::SceneObject::Create("Refill Window");
        auto* window = holder->AddComponent<CountingRefillWindow>();
        AdsSdk::AdMediation::SetSdkKey("test-key");
        // Initialisation and loading are each given time to finish, so the order is start, run,
        // load, run.
        AdsSdk::AdMediation::InitializeSdk();
        Run(0.5f);
        AdsSdk::AdMediation::LoadRewardedAd("rewarded");
        Run(1.0f);
        EXPECT_TRUE(AdsSdk::AdMediation::IsRewardedAdReady("rewarded"));
        return window;
    }
    // Counts over the whole event list and not since the last call, so an unchanged result proves
    // that nothing new was reported.
    int LevelFinishReports() const {
        int count = 0;
        for (const auto& e : AnalyticsSdk::AnalyticsService::Events())
            count += e.name == "level_finish" ? 1 : 0;
        return count;
    }
};

TEST_F(FinalGameTest, ABossOfTenFallsToTheFourthTapOfThreeAndShowsMinusTwo) {
    Open({.maxHp = 10, .attackDelay = 30.0f, .damage = 3});
    StartFight();
    // HP is not clamped at zero: 10 - 3 leaves 7, then 4, then 1, and the last tap gives 1 - 3 =
    // -2.
    const int expected[] = {7, 4, 1, -2};
    for (int hp : expected) {
        // Checked before each tap, so a win launched while the boss still has HP fails here,
        // before the fourth tap.
        EXPECT_TRUE(launched.empty() || launched.back() == "Finish");
        Tap();
        Tap(); // in the same instant: ignored
        EXPECT_EQ(battle->EnemyHp(), hp);
        // Long enough for the next tap to be accepted; without it every tap after the first would
        // be dropped like the doubled one.
        Run(0.35f);
    }
    EXPECT_EQ(launched, (std::vector<std::string>{"Finish", "Win"}));
    EXPECT_EQ(Text("Enemy Hp"), "-2");
    EXPECT_FALSE(battle->IsFighting());
    EXPECT_FALSE(ui->GetSceneObject()->ActiveSelf()) << "the screen goes with the battle";
    EXPECT_TRUE(battle->EnemyAnimator()->IsInState("Death"));
    Tap();
    EXPECT_EQ(battle->EnemyHp(), -2) << "no taps after the battle";
}

TEST_F(FinalGameTest, TheBossStrikesOneAttackDelayAfterTheCameraBlendAndTheCreaturesNumberStopsAtZero) {
    Open({.bossDamage = 2, .attackDelay = 1.5f, .health = 5, .blend = 1.0f});
    LaunchFinish();
    EXPECT_EQ(Text("Player Hp"), "5");
    EXPECT_EQ(FloatingNumbers(), (std::vector<std::string>{"0", "0"})) << "the start posts 0 for both sides";
    EXPECT_FALSE(ui->GetSceneObject()->ActiveSelf()) << "hidden during the blend";
    // Times from the launch: at 0.95 s the 1 s blend still holds, at 1.05 s the fight is on, at
    // 2.45 s no strike has landed, and at 2.55 s the first has, 5 - 2 = 3.
    Run(0.95f);
    EXPECT_FALSE(battle->IsFighting());
    Run(0.1f);
    EXPECT_TRUE(ui->GetSceneObject()->ActiveSelf());
    Run(1.4f);
    EXPECT_EQ(battle->PlayerHp(), 5);
    Run(0.1f);
    EXPECT_EQ(battle->PlayerHp(), 3) << "2.5 s after the launch: the blend and one attack delay";
    // Reaches 5.55 s, past the strikes at 4.0 s and 5.5 s: 3 goes to 1 and then to -1. The battle
    // keeps the negative value; the label stops at 0.
    Run(3.0f);
    EXPECT_EQ(battle->PlayerHp(), -1);
    EXPECT_EQ(Text("Player Hp"), "0");
    EXPECT_EQ(launched, (std::vector<std::string>{"Finish", "Lose"})) << "no advertisement: lost at once";
    EXPECT_EQ(Reason(), LoseGameState::LoseReason::Boss);
    EXPECT_EQ(LevelFinishReports(), 0) << "the level reports tell a plain loss";
}

TEST_F(FinalGameTest, ARefillHitsOneAndAHalfFifthHarderTruncatedAndTheSecondDeathLosesWithoutAnOffer) {
    struct Case {
        int damage;
        int refilledTap;
    };
    // The two cases bracket the refill factor. A tap of 5 becoming 6 needs at least 1.2, while a
    // tap of 4 staying 4 needs less than 1.25; at 1.2 they give 6 and 4.8, cut to 4.
    for (const Case c : {Case{4, 4}, Case{5, 6}}) {
        SCOPED_TRACE(c.damage);
        // SetUp and TearDown bracket each case, because the exact counts of launches, offers and
        // reports below hold only in a fresh world.
        SetUp();
        Open({.maxHp = 100, .bossDamage = 5, .attackDelay = 1.0f, .health = 5, .damage = c.damage});
        CountingRefillWindow* window = OfferRefills();
        StartFight();
        Tap();
        EXPECT_EQ(battle->EnemyHp(), 100 - c.damage);
        // One strike of 5 takes all 5 HP. With an advertisement ready the battle asks for a refill
        // and does not launch "Lose" yet.
        Run(1.0f);
        ASSERT_TRUE(battle->ShowAdAsked());
        EXPECT_EQ(window->opened, 1);
        EXPECT_EQ(Engine::Time::TimeScale(), 0.0f) << "the battle freezes while the window is open";
        // The offer itself already reports the finish and raises Sent. The refill lowers Sent
        // again, yet the final death must still leave the count at 1.
        EXPECT_EQ(LevelFinishReports(), 1);
        EXPECT_TRUE(Engine::SceneManager::FindObjectOfType<SDK::Events::FinishSent>()->Sent);

        // HP comes back first, then time, then the check for the end of the battle. The check
        // finds 5 HP and lets the fight go on; the same check without a refill loses the level, as
        // the next test shows.
        battle->RefillPlayerHP();
        EXPECT_FALSE(Engine::SceneManager::FindObjectOfType<SDK::Events::FinishSent>()->Sent);
        Engine::Time::SetTimeScale(1.0f);
        battle->CheckPlayerEndOfBattle();
        EXPECT_EQ(battle->PlayerHp(), 5);
        EXPECT_EQ(launched, (std::vector<std::string>{"Finish"}));
        Tap();
        EXPECT_EQ(battle->EnemyHp(), 100 - c.damage - c.refilledTap);

        // Covers one more attack delay of 1 s, so a second strike takes the refilled 5 HP to 0.
        Run(1.05f);
        EXPECT_EQ(window->opened, 1) << "one offer per battle, even with an advertisement loaded";
        EXPECT_EQ(launched, (std::vector<std::string>{"Finish", "Lose"}));
        EXPECT_EQ(Reason(), LoseGameState::LoseReason::Boss);
        EXPECT_EQ(LevelFinishReports(), 1);
        TearDown();
    }
}

TEST_F(FinalGameTest, ClosingTheRefillWindowWithoutTheRewardLosesTheLevel) {
    Open({.bossDamage = 9, .attackDelay = 1.0f, .health = 5});
    CountingRefillWindow* window = OfferRefills();
    StartFight();
    Run(1.0f);
    ASSERT_EQ(window->opened, 1);
    // The counting window does nothing but count, so the test lifts the freeze itself. HP is still
    // 5 - 9 = -4 when the check runs, which makes it a loss.
    Engine::Time::SetTimeScale(1.0f);
    battle->CheckPlayerEndOfBattle();
    EXPECT_EQ(launched, (std::vector<std::string>{"Finish", "Lose"}));
    EXPECT_EQ(Reason(), LoseGameState::LoseReason::Boss);
}

// Replaces the creature's controller with one whose parameters start at known marks, so a blend
// written by a tap can be told from one left alone.
class AttackAnimations : public FinalGameTest {
protected:
    /// The creature's animator answers both blend parameters; -1 marks "not set since the last look".
    void GiveTheCreatureBlends() {
        auto* controller = Engine::Object::New<Engine::AnimatorController>();
        controller->parameters = {{"Hit", Engine::AnimatorParameterType::Trigger},
                                  {"AttackBlend", Engine::AnimatorParameterType::Float, -1.0f},
                                  {"AttackBlend2", Engine::AnimatorParameterType::Float, -1.0f}};
        controller->states = {{"Run"}};
        // The path exists only in an opened level, so Open has to come first; TakeBlend then reads
        // through this pointer.
        player = Engine::SceneManager::Find("Level/Player/Model")->GetComponent<Engine::Animator>();
        player->SetController(controller);
    }
    /// Which blend the last tap set: "AttackBlend", "AttackBlend2" or "" for none; clears both marks.
    std::string TakeBlend() {
        std::string set;
        if (player->GetFloat("AttackBlend") >= 0.0f)
            set = "AttackBlend";
        // If both were set the result is "AttackBlend+AttackBlend2", which matches no expected
        // entry, so a tap that writes both blends fails the test.
        if (player->GetFloat("AttackBlend2") >= 0.0f)
            set += set.empty() ? "AttackBlend2" : "+AttackBlend2";
        player->SetFloat("AttackBlend", -1.0f);
        player->SetFloat("AttackBlend2", -1.0f);
        return set;
    }
    Engine::Animator* player = nullptr;
};

TEST_F(AttackAnimations, AlternateFromAttackBlendAndSkipTapsInsideALongerAnimationInterval) {
    struct Case {
        float animationInterval;
        std::vector<std::string> blends;
    };
    const Case cases[] = {
        {0.2f, {"AttackBlend", "AttackBlend2", "AttackBlend", "AttackBlend2"}},
        // Taps 0.35 s apart against 0.5 s: every other tap hits without animating and keeps the alternation.
        {0.5f, {"AttackBlend", "", "AttackBlend2", ""}},
    };
    // With 0.5 s the taps fall at 0, 0.35, 0.70 and 1.05 s. The second comes 0.35 s after an
    // animation and is skipped, the third 0.70 s after it and animates, and the fourth is again
    // only 0.35 s behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animationInterval);
        SetUp();
        Open({.maxHp = 100, .attackDelay = 30.0f, .damage = 1, .minTimeBetweenAnimationChange = c.animationInterval});
        GiveTheCreatureBlends();
        StartFight();
        std::vector<std::string> seen;
        for (std::size_t i = 0; i < c.blends.size(); ++i) {
            Tap();
            // Must follow each tap directly, since it also resets the marks; a skipped reading
            // would let an old blend pass for the next tap's.
            seen.push_back(TakeBlend());
            Run(0.35f);
        }
        EXPECT_EQ(seen, c.blends);
        EXPECT_EQ(battle->EnemyHp(), 96) << "every accepted tap hits";
        TearDown();
    }
}

} // namespace
} // namespace BattleTest
