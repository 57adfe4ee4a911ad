// The rewarded-ad layer: the ad button's press and result, and the supply that keeps an ad loaded.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ads/ad_mediation.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/time.h"
#include "platform/engine/ui/button.h"
#include "rewarded_ads/rewarded_ad_button.h"
#include "rewarded_ads/rewarded_ads.h"
#include "support/engine_fixture.h"

namespace SDK::Ads {
namespace {

// Plays rewarded ads through a simulated mediation SDK and checks what the button reports and
// when. A test starts the SDK with a chosen simulation, makes a button, arms it with a callback
// into a Receiver, presses it and steps frames until the result arrives. The SDK's callback
// history supplies the counts and times of loads and displays. The Receiver records each result it
// is given, so a missing or doubled report is visible.
class Receiver final : public Engine::Behaviour {
public:
    void OnResult(bool result) { results.push_back(result); }
    std::vector<bool> results;

private:
    static const Reflect::Registrar _registration;
};
const Reflect::Registrar Receiver::_registration =
    Reflect::Class<Receiver>("RewardedAdsTest::Receiver").Base<Engine::Behaviour>();

class RewardedAdsTest : public TestSupport::EngineTest {
protected:
    // The simulation and the key are in place before initialization starts.
    void StartSdk(AdsSdk::AdSimulation simulation = {}) {
        AdsSdk::AdMediation::SetSimulation(simulation);
        AdsSdk::AdMediation::SetSdkKey("test-key");
        AdsSdk::AdMediation::InitializeSdk();
    }
    RewardedAdButton* MakeButton(bool active = true) {
        Engine::WakeBatch batch;
        Engine::SceneObject* object = Engine::SceneObject::Create("Ad Button");
        object->AddComponent<Engine::Button>();
        auto* button = object->AddComponent<RewardedAdButton>();
        button->SetActiveStatus(active);
        // Replaces the fixture's receiver. A test with two buttons must save the earlier pointer
        // first.
        receiver = object->AddComponent<Receiver>();
        return button;
    }
    // Binds whichever receiver was made last, so a button has to be armed before the next
    // MakeButton call.
    void Arm(RewardedAdButton* button) {
        button->SetResultCallback(RewardedAdButton::ResultCallback::Bind(receiver, &Receiver::OnResult));
    }
    static void Press(RewardedAdButton* button) { button->GetComponent<Engine::Button>()->Press(); }
    // The frame count is rounded: one second at the default frame time is 60 steps.
    static void Run(float seconds, float frameTime = 1.0f / 60.0f) {
        Step(static_cast<int>(seconds / frameTime + 0.5f), frameTime);
    }
    static int Count(const char* callback) {
        int n = 0;
        for (const AdsSdk::CallbackRecord& r : AdsSdk::AdMediation::History())
            n += r.name == callback;
        return n;
    }
    static std::vector<float> Times(const char* callback) {
        std::vector<float> times;
        for (const AdsSdk::CallbackRecord& r : AdsSdk::AdMediation::History())
            if (r.name == callback)
                times.push_back(r.time);
        return times;
    }

    Receiver* receiver = nullptr;
};

TEST_F(RewardedAdsTest, TheButtonKeepsAnAdLoadedAndReportsEachOutcomeOnALaterFrame) {
    struct Case {
        AdsSdk::ShowOutcome outcome;
        bool result;
    };
    for (const Case& c :
         {Case{AdsSdk::ShowOutcome::RewardThenHidden, true}, Case{AdsSdk::ShowOutcome::HiddenWithoutReward, false},
          Case{AdsSdk::ShowOutcome::DisplayFailed, false}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // Each outcome gets its own SetUp and TearDown inside the loop, so ads and history start
        // fresh.
        SetUp();
        AdsSdk::AdSimulation simulation;
        simulation.showOutcome = c.outcome;
        StartSdk(simulation);
        RewardedAdButton* button = MakeButton();
        EXPECT_FALSE(RewardedAdButton::IsRewardedAdLoaded());
        Run(1.0f);
        // Fatal on purpose: a press without an ad also reports false, so the two failing outcomes
        // could otherwise pass without showing anything.
        ASSERT_TRUE(RewardedAdButton::IsRewardedAdLoaded()) << "the button asks for an ad once the SDK is up";
        Arm(button);
        Press(button);
        EXPECT_TRUE(receiver->results.empty()) << "never inside the press";
        EXPECT_TRUE(RewardedAds::IsShowing());
        Run(2.0f);
        EXPECT_EQ(receiver->results, std::vector<bool>{c.result});
        EXPECT_FALSE(RewardedAds::IsShowing());
        Run(1.0f);
        EXPECT_TRUE(RewardedAdButton::IsRewardedAdLoaded()) << "a new ad follows every show";
        TearDown();
    }
}

TEST_F(RewardedAdsTest, PressesWhileInactiveOrWhileAnAdIsOnScreenAreIgnored) {
    StartSdk();
    RewardedAdButton* inactive = MakeButton(false);
    Receiver* inactiveReceiver = receiver;
    Arm(inactive);
    RewardedAdButton* button = MakeButton();
    Arm(button);
    Run(1.0f);
    // An ad is loaded by now, so the button's inactive status is what stops this press.
    Press(inactive);
    Run(2.0f);
    EXPECT_TRUE(inactiveReceiver->results.empty());
    EXPECT_EQ(Count("AdDisplayed"), 0);

    Run(1.0f);
    Press(button);
    Run(0.2f);
    // Activated while the other button's ad is up, which leaves the running show as the reason its
    // press is ignored.
    inactive->SetActiveStatus(true);
    Press(inactive);
    Press(button);
    Run(2.0f);
    // One display and one result, although the second button was pressed twice.
    EXPECT_EQ(Count("AdDisplayed"), 1);
    EXPECT_EQ(receiver->results, std::vector<bool>{true});
    EXPECT_TRUE(inactiveReceiver->results.empty());
}

TEST_F(RewardedAdsTest, APressWithoutALoadedAdReportsFailureOnALaterFrame) {
    AdsSdk::AdSimulation simulation;
    // No load succeeds at this rate, so the press finds nothing to show.
    simulation.fillRate = 0.0f;
    StartSdk(simulation);
    RewardedAdButton* button = MakeButton();
    Run(1.0f);
    Arm(button);
    Press(button);
    EXPECT_TRUE(receiver->results.empty());
    Run(0.1f);
    EXPECT_EQ(receiver->results, std::vector<bool>{false});
}

TEST_F(RewardedAdsTest, FailedLoadsAreRetriedWithADoublingDelayUpToAMinuteAndASuccessResetsIt) {
    AdsSdk::AdSimulation simulation;
    simulation.fillRate = 0.0f;
    StartSdk(simulation);
    MakeButton();
    // The loaded query drives the retries, as a screen that polls it does; a delay may end a frame or two late.
    for (int frame = 0; frame < 4000; ++frame) {
        // 4000 frames of 0.05 seconds make 200 seconds, enough for the 190 seconds of waiting
        // checked below plus the load times.
        RewardedAdButton::IsRewardedAdLoaded();
        Step(1, 0.05f);
    }
    const std::vector<float> failures = Times("AdLoadFailed");
    ASSERT_GE(failures.size(), 8u);
    // The delay doubles from 2 seconds and stops at 64. Seven gaps need eight failures, hence the
    // size check above.
    const float expected[] = {2, 4, 8, 16, 32, 64, 64};
    // A failure is reported one load latency after its request, so that time is taken off the gap.
    // The tolerance covers two frames of 0.05 seconds.
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_NEAR(failures[i + 1] - failures[i] - simulation.loadLatency, expected[i], 0.11f) << "gap " << i;
    EXPECT_GE(RewardedAds::RetryAttempt(), 8);

    simulation.fillRate = 1.0f;
    AdsSdk::AdMediation::SetSimulation(simulation);
    // Up to 70 seconds, longer than the 64-second wait that may just have begun when loads start
    // to succeed.
    for (int frame = 0; frame < 1400 && !RewardedAdButton::IsRewardedAdLoaded(); ++frame)
        Step(1, 0.05f);
    EXPECT_TRUE(RewardedAdButton::IsRewardedAdLoaded());
    EXPECT_EQ(RewardedAds::RetryAttempt(), 0);
}

} // namespace
} // namespace SDK::Ads
