// Coins: the level reward on Win and Lose, the flying-coin count-up, the ad top-up, chests and withdrawals.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "di/resolver.h"
#include "game_flow/game_states/game_state_behavior.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/random.h"
#include "platform/engine/resources/object_template.h"
#include "platform/engine/resources/resources.h"
#include "platform/engine/settings/settings.h"
#include "platform/engine/ui/text.h"
#include "progression/coins/coin.h"
#include "progression/coins/coin_manager.h"
#include "progression/coins/coin_manager_saver.h"
#include "progression/coins/ui_coin_manager.h"
#include "support/engine_fixture.h"

namespace Core::Coins {
namespace {

using Game::GameStateBehavior;
using Game::LoseGameState;

using LevelSystem::Definition::Receiver::LevelsAggregator;
using LevelSystem::Definition::Receiver::LevelsIterator;

/// Advances the levels iterator on Win, subscribing when it starts at the default execution order as the level
/// component does, and records the balance at that moment.
struct WinAdvancer : Engine::Behaviour {
    // Stays at -1 until MoveNext runs, which tells "not advanced" from a balance of 0.
    int balanceWhenAdvanced = -1;
    GameStateBehavior* states = nullptr;
    LevelsIterator* iterator = nullptr;

    // Nothing here calls this directly; it is found through the name registered below. It has to
    // run before Start, which uses both pointers.
    void Construct(GameStateBehavior* gameStateBehavior, LevelsIterator* levelsIterator) {
        states = gameStateBehavior;
        iterator = levelsIterator;
    }
    // Subscribing applies to the current state, so Win is selected first. This does not invoke
    // Win, but leaves it selected, so tests select the state they want before invoking.
    void Start() override {
        states->SwitchState<Game::WinGameState>();
        states->SubscribeActionToCurrentState(Game::Action::Bind(this, &WinAdvancer::MoveNext));
    }
    // The balance is read before the iterator moves, so it shows what earlier Win subscribers had
    // already credited.
    void MoveNext() {
        balanceWhenAdvanced = Engine::Settings::GetInt("Coins");
        iterator->MoveNext();
    }

    static const Reflect::Registrar _registration;
};

const Reflect::Registrar WinAdvancer::_registration = Reflect::Class<WinAdvancer>("CoinsTest::WinAdvancer")
                                                          .Base<Engine::Behaviour>()
                                                          .Method("Construct", &WinAdvancer::Construct);

// Sets a component's field through reflection, without a setter. V must be exactly the declared
// type, such as Engine::Ref<Engine::Text>, because the write goes through an untyped address. The
// object is cast to the declaring class first, since the field may come from a base.
template <class V>
void SetField(Reflect::Object* obj, const char* name, V value) {
    const Reflect::Field* field = obj->GetType().FindField(name);
    ASSERT_NE(field, nullptr) << name;
    *static_cast<V*>(field->address(field->declaringType->CastRaw(obj))) = value;
}

Engine::Text* MakeText(const char* name, Engine::SceneObject* parent) {
    return Engine::SceneObject::Create(name, parent)->AddComponent<Engine::Text>();
}

// The usual order is Build, one Step so that Start methods run and subscribe, then a launch
// helper. Launching before the Step would miss the subscription that WinAdvancer makes in its
// Start.
class CoinsTest : public TestSupport::EngineTest {
protected:
    /// A game scene under one resolver: states, saver, the levels (a two-entry sequence paying `reward`, then
    /// `nextReward`), the overlay and the coin manager (last in hierarchy order, so only its execution order puts
    /// its Start before the advancer's).
    void Build(int balance, int reward, int coinsAnimated = 4, int nextReward = 7777) {
        // A fixed seed makes the random part of a run repeat from one execution to the next.
        Engine::Random::InitState(7);
        Engine::Settings::SetInt("Coins", balance);
        // The batch lives until Build returns, so it spans both the adding of components and the
        // SetField calls that fill in their references.
        Engine::WakeBatch batch;
        Engine::SceneObject* game = Engine::SceneObject::Create("Game");
        game->AddComponent<Corvane::DIFramework::Resolver>();
        states = game->AddComponent<GameStateBehavior>();
        game->AddComponent<CoinManagerSaver>();
        auto* sequence = Engine::Object::New<Data::LevelsSequence>();
        // The two rewards differ widely, so code that reads the reward after the iterator has
        // moved on produces an obviously wrong balance.
        sequence->Levels = {{nullptr, reward, 10, 1}, {nullptr, nextReward, 10, 1}};
        game->AddComponent<LevelsAggregator>()->SetSequence(sequence);
        game->AddComponent<Saves::LevelModel>();
        game->AddComponent<LevelsIterator>();
        levels = game->AddComponent<WinAdvancer>();
        Engine::SceneObject* overlayObject = Engine::SceneObject::Create("Coin Overlay", game);
        overlay = overlayObject->AddComponent<UICoinManager>();
        balanceText = MakeText("Balance", overlayObject);
        balanceText->GetTransform()->SetPosition({300, 500, 0});
        winText = MakeText("Win Caption", overlayObject);
        loseText = MakeText("Lose Caption", overlayObject);
        Engine::SceneObject* point = Engine::SceneObject::Create("Point", overlayObject);
        point->GetTransform()->SetLocalPosition({10, 20, 0});
        SetField(overlay, "_coinsText", Engine::Ref<Engine::Text>(balanceText));
        SetField(overlay, "_coinsTextForWin", Engine::Ref<Engine::Text>(winText));
        SetField(overlay, "_coinsTextForLose", Engine::Ref<Engine::Text>(loseText));
        SetField(overlay, "_point", Engine::Ref<Engine::Transform>(point->GetTransform()));
        SetField(overlay, "_pointForStore", Engine::Ref<Engine::Transform>(point->GetTransform()));
        // The overlay spawns one coin more than this number: 4 gives five coins and 2 gives three.
        SetField(overlay, "_numberOfAnimatedCoins", coinsAnimated);
        SetField(overlay, "_coinTemplate",
                 Engine::Ref<Engine::ObjectTemplate>(
                     Engine::Resources::Load<Engine::ObjectTemplate>("templates/coin.template.json")));
        manager = Engine::SceneObject::Create("Coin Manager", game)->AddComponent<CoinManager>();
    }

    // Selecting a state and running its subscribers are two steps; selecting alone pays and shows
    // nothing.
    void Launch(auto selectState) {
        selectState();
        states->InvokeCurrentState();
    }
    void LaunchFinish() {
        Launch([this] { states->SwitchState<Game::FinishGameState>(); });
    }
    void LaunchWin() {
        Launch([this] { states->SwitchState<Game::WinGameState>(); });
    }
    // The reason is set between selecting and invoking, because the subscribers decide on the
    // payment from it while they run.
    void LaunchLose(LoseGameState::LoseReason reason) {
        states->SwitchState<LoseGameState>();
        LoseGameState* lose = nullptr;
        states->TryFindState(lose);
        lose->Reason = reason;
        states->InvokeCurrentState();
    }
    static int Balance() { return Engine::Settings::GetInt("Coins"); }

    /// The values carried by the overlay's flying coins, in spawn order.
    std::vector<int> CoinValues() const {
        std::vector<Coin*> coins;
        overlay->GetComponentsInChildren(coins, true);
        std::vector<int> values;
        for (const Coin* coin : coins)
            values.push_back(coin->Value);
        return values;
    }

    // Build assigns these again for each new scene, so a loop that resets the runtime must call
    // Build before using them.
    GameStateBehavior* states = nullptr;
    WinAdvancer* levels = nullptr;
    UICoinManager* overlay = nullptr;
    CoinManager* manager = nullptr;
    Engine::Text* balanceText = nullptr;
    Engine::Text* winText = nullptr;
    Engine::Text* loseText = nullptr;
};

// Five coins carry the balances to display, from the old one to the new. A reward of 100 over 4
// steps gives 25 per coin; 10 over 4 gives 2 by integer division, so the values run 0, 2, 4, 6 and
// the last is set to 10 instead of 8.
TEST_F(CoinsTest, TheLevelAnimationCountsUpInEqualStepsAndEndsOnTheExactBalance) {
    struct Case {
        int reward;
        int start;
        std::vector<int> shown;
    } cases[] = {{100, 1000, {1000, 1025, 1050, 1075, 1100}}, {10, 0, {0, 2, 4, 6, 10}}};
    for (const Case& c : cases) {
        // The previous case's scene and settings store are dropped first, since Build creates a
        // complete new game.
        Engine::Runtime::Reset();
        Engine::Settings::SetStore(nullptr);
        Build(c.start, c.reward);
        Step();
        // A setup error ends the test here with its text, before it can appear as a puzzling wrong
        // balance further down.
        ASSERT_TRUE(log.Messages(Engine::LogLevel::Error).empty()) << log.Messages(Engine::LogLevel::Error)[0];
        EXPECT_EQ(balanceText->GetText(), std::to_string(c.start));
        LaunchFinish();
        LaunchWin();
        EXPECT_EQ(Balance(), c.start + c.reward);
        EXPECT_EQ(balanceText->GetText(), std::to_string(c.start)) << "the state handlers leave the display alone";
        EXPECT_EQ(winText->GetText(), "+" + std::to_string(c.reward));

        int created = 0, received = 0;
        // The two events count different things: the first fires once for the whole batch, the
        // second for each coin that lands.
        overlay->OnCreatedCoins.Subscribe([&] { ++created; });
        overlay->OnReceivedCoin.Subscribe([&] { ++received; });
        overlay->Animate();
        // The values are read before another frame runs, so the coins must exist as soon as
        // Animate returns.
        EXPECT_EQ(CoinValues(), c.shown) << "reward " << c.reward;
        EXPECT_TRUE(log.Contains("animate"));

        std::vector<std::string> seen;
        // The limit of 600 frames ends the loop if a coin does not arrive; otherwise it stops at
        // the fifth landing.
        for (int frame = 0; frame < 600 && received < 5; ++frame) {
            Step();
            // Repeated texts are skipped, which lets the check below demand a strict rise between
            // neighbours.
            if (seen.empty() || seen.back() != balanceText->GetText())
                seen.push_back(balanceText->GetText());
        }
        // The loop can end in the frame the last coin reports its landing; this extra frame comes
        // before the check that the coins are gone.
        Step();
        EXPECT_EQ(created, 1);
        EXPECT_EQ(received, 5);
        EXPECT_EQ(balanceText->GetText(), std::to_string(c.start + c.reward));
        for (std::size_t i = 1; i < seen.size(); ++i)
            EXPECT_LT(std::stoi(seen[i - 1]), std::stoi(seen[i])) << "coins land one after another";
        EXPECT_TRUE(CoinValues().empty()) << "every coin is gone once it has landed";
    }
}

TEST_F(CoinsTest, OnlyALossToTheBossPaysTheLevelReward) {
    struct Case {
        LoseGameState::LoseReason reason;
        int paid;
    } cases[] = {{LoseGameState::LoseReason::Fall, 0},
                 {LoseGameState::LoseReason::Rock, 0},
                 {LoseGameState::LoseReason::Spikes, 0},
                 {LoseGameState::LoseReason::Boss, 150}};
    for (const Case& c : cases) {
        Engine::Runtime::Reset();
        Engine::Settings::SetStore(nullptr);
        Build(40, 150);
        Step();
        LaunchLose(c.reason);
        EXPECT_EQ(Balance(), 40 + c.paid) << static_cast<int>(c.reason);
    }
}

TEST_F(CoinsTest, WinCreditsTheRewardOfTheLevelJustWonBeforeTheLevelsAdvance) {
    Build(500, 120);
    Step();
    LaunchWin();
    // 500 + 120 = 620 was already stored when the iterator moved. Paying after the move would have
    // used the second level's 7777.
    EXPECT_EQ(levels->balanceWhenAdvanced, 620);
    EXPECT_EQ(Balance(), 620);
}

TEST_F(CoinsTest, TheAdTopUpMakesFiveRewardsOfTheLevelJustEndedAndTheCaptionsSaySo) {
    // The two levels pay differently: a top-up that read the reward after Win has moved the levels on would pay the
    // second level's.
    struct Case {
        const char* name;
        bool won;
    } cases[] = {{"won", true}, {"lost to the boss", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Runtime::Reset();
        Engine::Settings::SetStore(nullptr);
        Build(1000, 100, 4, 7777);
        Step();
        LaunchFinish();
        if (c.won)
            LaunchWin();
        else
            LaunchLose(LoseGameState::LoseReason::Boss);
        // The argument is the total number of rewards, counting the one the level has already
        // paid: 1000 + 100 from the state, then four more, gives 1500. The captions show the total
        // of 500, not the 400 added here.
        manager->EarnRewardAndShowUI(5);
        EXPECT_EQ(Balance(), 1500);
        EXPECT_EQ(winText->GetText(), "+500");
        EXPECT_EQ(loseText->GetText(), "+500");
        EXPECT_EQ(balanceText->GetText(), "1500");
        EXPECT_EQ(overlay->CoinsForAnimation(), 1500);
    }
}

TEST_F(CoinsTest, ChestsPayLevelRewardsAndWithdrawalsNeverGoBelowZero) {
    Build(0, 80);
    Step();
    // Here the number is paid in full, 3 * 80 = 240, unlike the ad top-up, which counts the
    // level's own payment.
    manager->EarnReward(3);
    EXPECT_EQ(Balance(), 240) << "the super money prize";
    manager->EarnReward(1);
    EXPECT_EQ(Balance(), 320);
    EXPECT_EQ(balanceText->GetText(), "320");

    EXPECT_TRUE(manager->IsEnough(320));
    // One coin too many is refused as a whole: the balance stays at 320 with no partial
    // withdrawal.
    EXPECT_FALSE(manager->TryWithdrawAndShowUI(321));
    EXPECT_EQ(Balance(), 320);
    EXPECT_TRUE(manager->TryWithdrawAndShowUI(300));
    EXPECT_EQ(balanceText->GetText(), "20");
    manager->Add(5);
    EXPECT_EQ(balanceText->GetText(), "20") << "Add leaves the display alone";
    // The unshown 5 made the balance 25, so taking 10 gives 15. The display jumps from 20 to 15
    // because it is set from the balance, not adjusted by the amount.
    manager->AddAndShowUI(-10);
    EXPECT_EQ(balanceText->GetText(), "15");
    EXPECT_TRUE(manager->TryWithdrawAndShowUI(15)) << "exactly the balance";
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(balanceText->GetText(), "0");
    EXPECT_FALSE(manager->IsEnough(1));
    EXPECT_FALSE(manager->TryWithdrawAndShowUI(1));
    EXPECT_EQ(Balance(), 0);
}

TEST_F(CoinsTest, TheOverlayHidesForTheRunAndTheBalanceForStart) {
    Build(0, 10);
    Step();
    Launch([this] { states->SwitchState<Game::StartGameState>(); });
    // The balance text is a child of the overlay, so its own switch is checked; the hierarchy
    // would mix the two. Start turns off the text, Play turns off the overlay, and a loss must
    // turn both on again.
    EXPECT_FALSE(balanceText->GetSceneObject()->ActiveSelf());
    Launch([this] { states->SwitchState<Game::PlayGameState>(); });
    EXPECT_FALSE(overlay->GetSceneObject()->ActiveSelf());
    LaunchLose(LoseGameState::LoseReason::Fall);
    EXPECT_TRUE(overlay->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(balanceText->GetSceneObject()->ActiveSelf());
}

TEST_F(CoinsTest, StoreCoinsFlyOnTopAndLeaveTheDisplayAlone) {
    Build(50, 10, 2);
    // Created after the overlay under the same parent, this object would be drawn over it. It
    // gives the overlay something to move past, which the index check then confirms.
    Engine::SceneObject* sibling = Engine::SceneObject::Create(
        "Later Sibling", overlay->GetSceneObject()->GetTransform()->Parent()->GetSceneObject());
    Step();
    overlay->AnimateVisualForStore();
    EXPECT_EQ(overlay->GetTransform()->GetSiblingIndex(), sibling->GetTransform()->GetSiblingIndex() + 1);
    EXPECT_EQ(CoinValues().size(), 3u);
    // A marker text that no coin carries: a landing coin that wrote a balance would replace it.
    balanceText->SetText("caller's text");
    for (int frame = 0; frame < 300; ++frame)
        Step();
    EXPECT_TRUE(CoinValues().empty());
    EXPECT_EQ(balanceText->GetText(), "caller's text");
}

} // namespace
} // namespace Core::Coins
