// The haptics of the game's events: the switch read as the event arrives, delays, the coin rate limit, and the
// win and lose haptics subscribed from wake-up.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "event_feedback/coins_vibrations.h"
#include "event_feedback/game_state_vibrations.h"
#include "feedback/vibration_switch.h"
#include "platform/haptics/haptic_player.h"
#include "support/engine_fixture.h"
#include "support/set_field.h"

namespace Core::Feedback {
namespace {

using Haptics::HapticTypes;

// Raises the coin overlay's and game states' events and checks which haptics reach the
// HapticPlayer. SetUp creates the overlay, Listening attaches a configured component to it, and a
// test then invokes an event and steps the engine so that delays can run out. Played() reads back
// what was requested so far, so a test can check the count and order as well as the kind of
// haptic.
class VibrationsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        coins = Engine::SceneObject::Create("Coin Overlay")->AddComponent<Coins::UICoinManager>();
    }

    /// A component of type T listening to the overlay, with its haptic and delay set as the scene would.
    template <class T>
    T* Listening(HapticTypes type, float delay = 0.0f) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Haptics");
        // The object stays inactive until the fields and the overlay are set, so the component
        // first becomes active fully configured.
        object->SetActive(false);
        auto* vibration = object->AddComponent<T>();
        TestSupport::SetField(vibration, "_hapticType", type);
        TestSupport::SetField(vibration, "_delay", delay);
        vibration->Construct(coins);
        object->SetActive(true);
        return vibration;
    }

    static std::vector<HapticTypes> Played() {
        std::vector<HapticTypes> types;
        for (const Haptics::HapticRequest& r : Haptics::HapticPlayer::Requests())
            types.push_back(r.type);
        return types;
    }

    Coins::UICoinManager* coins = nullptr;
};

TEST_F(VibrationsTest, TheSwitchIsReadWhenTheEventArrivesNotWhenTheDelayEnds) {
    const struct {
        const char* name;
        bool allowedAtEvent;
        bool allowedAtEnd;
        float delay;
        bool plays;
    } cases[] = {
        {"on, at once", true, true, 0.0f, true},
        {"off, at once", false, false, 0.0f, false},
        {"off at the event, on by the end", false, true, 0.5f, false},
        {"on at the event, off by the end", true, false, 0.5f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Haptics of earlier cases would still count in Played(), so each case starts from a reset
        // engine, and SetUp replaces the overlay pointer with a fresh one.
        Engine::Runtime::Reset();
        SetUp();
        Listening<CoinsCreationVibration>(HapticTypes::MediumImpact, c.delay);
        VibrationSwitch::SetVibrationAllowed(c.allowedAtEvent);
        coins->OnCreatedCoins.Invoke();
        VibrationSwitch::SetVibrationAllowed(c.allowedAtEnd);
        // At 60 steps a second this is one second, twice the longest delay in the table, so a
        // haptic that is missing now was dropped and not merely late.
        Step(60);
        EXPECT_EQ(Played(), c.plays ? std::vector<HapticTypes>{HapticTypes::MediumImpact} : std::vector<HapticTypes>{});
    }
}

TEST_F(VibrationsTest, ADelayedHapticWaitsForItsDelay) {
    Listening<CoinsCreationVibration>(HapticTypes::Success, 0.5f);
    coins->OnCreatedCoins.Invoke();
    Step(24); // 0.4 s
    EXPECT_TRUE(Played().empty());
    // 24 + 12 steps make 0.6 s, just past the 0.5 s delay.
    Step(12);
    EXPECT_EQ(Played(), std::vector<HapticTypes>{HapticTypes::Success});
}

TEST_F(VibrationsTest, ABurstOfCoinsGivesOneHapticPerMinimumTime) {
    auto* receiving = Listening<CoinsReceivingVibration>(HapticTypes::LightImpact);
    TestSupport::SetField(receiving, "_minTimeBetweenVibrations", 0.5f);
    Step(1);
    for (int i = 0; i < 10; ++i) { // ten coins over 0.3 s
        coins->OnReceivedCoin.Invoke();
        Step(2);
    }
    EXPECT_EQ(Played().size(), 1u) << "the first coin vibrates, the rest of the burst does not";
    // The burst took 10 * 2 = 20 steps, so after 30 more the first coin lies 50 steps back, about
    // 0.83 s against a minimum of 0.5 s.
    Step(30);
    coins->OnReceivedCoin.Invoke();
    EXPECT_EQ(Played().size(), 2u) << "past the minimum time";
}

TEST_F(VibrationsTest, AComponentStopsListeningWhileDisabled) {
    auto* creation = Listening<CoinsCreationVibration>(HapticTypes::HeavyImpact);
    creation->SetEnabled(false);
    // This event falls while the component is disabled. It is lost and not kept for later, so only
    // the second one adds a haptic.
    coins->OnCreatedCoins.Invoke();
    creation->SetEnabled(true);
    coins->OnCreatedCoins.Invoke();
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(VibrationsTest, WinAndLoseVibrateOnTheirOwnStatesLaunch) {
    auto* states = Engine::SceneObject::Create("States")->AddComponent<Game::GameStateBehavior>();
    Engine::SceneObject* object = Engine::SceneObject::Create("Haptics");
    object->SetActive(false);
    auto* win = object->AddComponent<WinVibration>();
    auto* lose = object->AddComponent<LoseVibration>();
    TestSupport::SetField(win, "_hapticType", HapticTypes::Success);
    TestSupport::SetField(lose, "_hapticType", HapticTypes::Failure);
    win->Construct(states);
    lose->Construct(states);
    object->SetActive(true);
    win->SetEnabled(false); // subscribed from wake-up for good
    // Play launches between the two and must add nothing. The Win haptic still arrives although
    // its component is disabled, unlike the coin components, which go silent.
    for (auto launch : {&Game::GameStateBehavior::SwitchState<Game::LoseGameState>,
                        &Game::GameStateBehavior::SwitchState<Game::PlayGameState>,
                        &Game::GameStateBehavior::SwitchState<Game::WinGameState>}) {
        (states->*launch)();
        states->InvokeCurrentState();
    }
    EXPECT_EQ(Played(), (std::vector<HapticTypes>{HapticTypes::Failure, HapticTypes::Success}));
}

} // namespace
} // namespace Core::Feedback
