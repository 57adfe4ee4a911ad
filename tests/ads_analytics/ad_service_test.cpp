// The ad manager: its back-off after failed loads, the order and reach of its three events, and the scene clean-up.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads_analytics/ads/ad_service.h"
#include "ads_analytics/ads/ads_events_cleaner.h"
#include "platform/ads/ad_mediation.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/time.h"
#include "rewarded_ads/rewarded_ads.h"
#include "support/engine_fixture.h"
#include "support/set_field.h"

namespace SDK::Ads {
namespace {

// Drives the ad manager against a simulated ad network in fixed frames of a sixtieth of a second.
// A test starts the service with a simulation, runs some seconds of game time, then checks the
// timed callback history of the mediation layer or the names its own handlers pushed into a shared
// list. Changing the simulation midway affects the loads and shows that follow. Tests that loop
// over cases repeat the set-up to get a fresh engine and history.
constexpr float FrameTime = 1.0f / 60.0f;

class AdServiceTest : public TestSupport::EngineTest {
protected:
    // The base set-up goes first, so the settings object is created in the engine state it leaves
    // behind. Repeated calls make a new object each time.
    void SetUp() override {
        EngineTest::SetUp();
        settings = Engine::Object::New<AdsSdk::AdSettings>();
        settings->SDKKey = "test-key";
        settings->RewardedID = "unit";
    }

    // The batch stays open until the function returns, so the settings field is already filled
    // when it ends. The simulation is installed before the service exists, because the service
    // asks for its first ad on its own.
    AdService* StartService(AdsSdk::AdSimulation simulation) {
        AdsSdk::AdMediation::SetSimulation(simulation);
        Engine::WakeBatch batch;
        auto* service = Engine::SceneObject::Create("Ads")->AddComponent<AdService>();
        TestSupport::SetField(service, "settings", Engine::Ref<AdsSdk::AdSettings>(settings));
        return service;
    }
    // Adding a half before the cast rounds to the nearest frame: 2.5 s gives 150 frames and 0.1 s
    // gives 6. Plain truncation could lose a frame when the float quotient falls just below a
    // whole number.
    static void Run(float seconds) { Step(static_cast<int>(seconds / FrameTime + 0.5f), FrameTime); }
    static std::vector<float> Times(const char* callback) {
        std::vector<float> times;
        for (const AdsSdk::CallbackRecord& r : AdsSdk::AdMediation::History())
            if (r.name == callback)
                times.push_back(r.time);
        return times;
    }
    /// Seconds between a failed load and the next one's answer, less the load's own latency.
    static std::vector<int> RetryDelays(float loadLatency) {
        // Failures are kept apart from the merged list so that the loop can tell which answers
        // start a wait. With a latency of 0.5 s, failures at 0.5 and 3.0 give 3.0 - 0.5 - 0.5 = 2.
        const std::vector<float> answers = Times("AdLoadFailed");
        std::vector<float> all = answers;
        for (float t : Times("AdLoaded"))
            all.push_back(t);
        // Successes were appended after the failures, so the list has to be sorted before
        // neighbours can be subtracted.
        std::sort(all.begin(), all.end());
        std::vector<int> delays;
        // The last answer has no successor and gives no delay; an empty history gives an empty
        // list. The exact float search works because both lists hold copies of the same recorded
        // times.
        for (std::size_t i = 0; i + 1 < all.size(); ++i)
            if (std::find(answers.begin(), answers.end(), all[i]) != answers.end())
                delays.push_back(static_cast<int>(std::lround(all[i + 1] - all[i] - loadLatency)));
        return delays;
    }

    AdsSdk::AdSettings* settings = nullptr;
    // Filled by handlers that capture the fixture. It is not reset by the set-up, so looping tests
    // clear it themselves.
    std::vector<std::string> raised;
};

TEST_F(AdServiceTest, StartsTheSdkWithConsentAndKeepsOneAdLoaded) {
    AdService* service = StartService({});
    Run(1.0f);
    EXPECT_TRUE(AdsSdk::AdMediation::IsInitialized());
    EXPECT_TRUE(AdsSdk::AdMediation::HasUserConsent());
    EXPECT_TRUE(service->rewardedIsLoaded());
    // A single load in a whole second shows that no further ad is requested while one is ready.
    EXPECT_EQ(Times("AdLoaded").size(), 1u);
    EXPECT_TRUE(log.Contains("AdsInitialized"));
}

TEST_F(AdServiceTest, FailedLoadsBackOffTwoFourEightUpToSixtyFourAndASuccessResetsTheDelay) {
    AdsSdk::AdSimulation simulation;
    simulation.fillRate = 0.0f;
    simulation.loadLatency = 0.5f;
    AdService* service = StartService(simulation);
    // The waits add up to 254 s, the eight latencies to 4 s, and 1 s is spare: 259 s. The first
    // failure comes near 0.5 s and the ninth near 258.5 s, hence eight delays but nine attempts.
    Run(2.0f + 4 + 8 + 16 + 32 + 64 + 64 + 64 + 8 * 0.5f + 1.0f);
    EXPECT_EQ(RetryDelays(0.5f), (std::vector<int>{2, 4, 8, 16, 32, 64, 64, 64}));
    EXPECT_EQ(service->RetryAttempt(), 9);

    // The network fills again: the next reload succeeds, and the failure after it waits 2 s again.
    simulation.fillRate = 1.0f;
    AdsSdk::AdMediation::SetSimulation(simulation);
    // The ninth failure waits the capped 64 s and its load takes 0.5 s, so 65 s is enough to see
    // the success.
    Run(65.0f);
    EXPECT_EQ(service->RetryAttempt(), 0);
    // Fill is cut before the show, so that the reload following it fails and starts a new
    // back-off.
    simulation.fillRate = 0.0f;
    AdsSdk::AdMediation::SetSimulation(simulation);
    simulation.showOutcome = AdsSdk::ShowOutcome::HiddenWithoutReward;
    service->ShowRewardedAd("test");
    // Covers the show, three failed loads and the 2 s and 4 s waits between them, but not the 8 s
    // wait that comes next.
    Run(2.0f + 4 + 3 * 0.5f + 2.0f);
    const std::vector<int> delays = RetryDelays(0.5f);
    // Guards the iterator arithmetic below. The successful load adds no entry of its own, since
    // only failures start a delay.
    ASSERT_GE(delays.size(), 10u);
    EXPECT_EQ(std::vector<int>(delays.end() - 2, delays.end()), (std::vector<int>{2, 4}));
}

TEST_F(AdServiceTest, TheReloadWaitsWhileTheGameIsHeld) {
    AdsSdk::AdSimulation simulation;
    simulation.fillRate = 0.0f;
    StartService(simulation);
    Run(1.0f);
    ASSERT_EQ(Times("AdLoadFailed").size(), 1u);
    // Frames still step at scale zero, but the 2 s wait makes no progress, so even ten seconds
    // bring no second failure.
    Engine::Time::SetTimeScale(0.0f);
    Run(10.0f);
    EXPECT_EQ(Times("AdLoadFailed").size(), 1u);
    Engine::Time::SetTimeScale(1.0f);
    Run(2.5f);
    EXPECT_EQ(Times("AdLoadFailed").size(), 2u);
}

// Handlers are added once per case and two shows follow. The first has to raise exactly the listed
// events in order, the second nothing more.
TEST_F(AdServiceTest, EachShowRaisesItsEventsOnceInOrderAndForgetsTheHandlers) {
    struct Case {
        AdsSdk::ShowOutcome outcome;
        std::vector<std::string> raised;
    };
    for (const Case& c : {Case{AdsSdk::ShowOutcome::RewardThenHidden, {"finished", "closed"}},
                          Case{AdsSdk::ShowOutcome::HiddenWithoutReward, {"closed"}},
                          Case{AdsSdk::ShowOutcome::DisplayFailed, {"failed"}}}) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        SetUp();
        raised.clear();
        AdsSdk::AdSimulation simulation;
        simulation.showOutcome = c.outcome;
        AdService* service = StartService(simulation);
        Run(1.0f);
        service->OnRewardedFinished.Subscribe([this] { raised.push_back("finished"); });
        service->OnRewardedClosed.Subscribe([this] { raised.push_back("closed"); });
        service->OnRewardedFiledToShow.Subscribe([this] { raised.push_back("failed"); });
        service->ShowRewardedAd("x5_money");
        EXPECT_EQ(service->LastPlacement(), "x5_money");
        Run(2.0f);
        EXPECT_EQ(raised, c.raised);
        EXPECT_TRUE(service->rewardedIsLoaded()) << "a new ad is loaded after the show";

        // The next show reaches only handlers added for it.
        service->ShowRewardedAd("again");
        Run(2.0f);
        // The second show ends the same way as the first, so a handler that was still subscribed
        // would push its name again.
        EXPECT_EQ(raised, c.raised);
    }
}

TEST_F(AdServiceTest, ARequestWithoutAnAdKeepsItsHandlerForALaterShowUnlessASceneCleansIt) {
    for (const bool sceneLoadedBetween : {false, true}) {
        SCOPED_TRACE(sceneLoadedBetween);
        SetUp();
        raised.clear();
        AdsSdk::AdSimulation simulation;
        // The load takes 3 s, so no ad is ready at the 1 s mark, and one is by the time the next 3
        // s have run.
        simulation.loadLatency = 3.0f;
        AdService* service = StartService(simulation);
        Run(1.0f);
        ASSERT_FALSE(service->rewardedIsLoaded());
        service->OnRewardedFinished.Subscribe([this] { raised.push_back("early"); });
        service->ShowRewardedAd("unlock_skin");
        Run(3.0f);
        EXPECT_TRUE(raised.empty()) << "nothing is raised for a show that could not happen";
        if (sceneLoadedBetween) {
            Engine::WakeBatch batch;
            Engine::SceneObject::Create("Scene")->AddComponent<AdsEventsCleaner>();
        }
        service->OnRewardedFinished.Subscribe([this] { raised.push_back("later"); });
        service->ShowRewardedAd("add_more_keys");
        Run(2.0f);
        // Handlers run in the order they were subscribed. The cleaner drops the early one; without
        // it, the later show serves both.
        const std::vector<std::string> expected =
            sceneLoadedBetween ? std::vector<std::string>{"later"} : std::vector<std::string>{"early", "later"};
        EXPECT_EQ(raised, expected);
    }
}

TEST_F(AdServiceTest, TheAdButtonsSupplyLeavesTheLoadingToTheManagerUntilItIsGone) {
    AdsSdk::AdSimulation simulation;
    simulation.fillRate = 0.0f;
    AdService* service = StartService(simulation);
    Run(1.0f);
    // A screen polling the supply would otherwise ask again as soon as its own back-off allowed.
    for (int i = 0; i < 600; ++i) {
        // The result is ignored on purpose: asking is what can trigger a load by the supply.
        RewardedAds::IsRewardedAdLoaded();
        Step(1, FrameTime);
    }
    // About 11 s have passed, enough for the 2 s and 4 s waits but not for the 8 s one. A load
    // requested by the supply would add an answer and shorten these gaps.
    EXPECT_EQ(RetryDelays(simulation.loadLatency), (std::vector<int>{2, 4}));
    EXPECT_EQ(RewardedAds::AdUnitId(), "unit");

    Engine::Object::Destroy(service->GetSceneObject());
    // Lets the destruction take effect before the failures are counted.
    Run(0.1f);
    const std::size_t failures = Times("AdLoadFailed").size();
    // Longer than the 64 s cap, so no back-off of that length is still pending when polling
    // resumes.
    Run(70.0f);
    for (int i = 0; i < 60; ++i) {
        RewardedAds::IsRewardedAdLoaded();
        Step(1, FrameTime);
    }
    EXPECT_GT(Times("AdLoadFailed").size(), failures) << "the supply loads again once the manager is gone";
}

} // namespace
} // namespace SDK::Ads
