// The simulated ad SDK: callbacks come in later frames, in order, after the configured latencies, with the
// configured outcomes, the same under the same seed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ads/ad_mediation.h"
#include "platform/ads/ad_settings.h"
#include "platform/engine/core/time.h"
#include "platform/reflect/type_of.h"
#include "support/engine_fixture.h"

namespace {

using AdsSdk::AdMediation;
using AdsSdk::AdSimulation;
using AdsSdk::ShowOutcome;

// Drives the simulated ad SDK frame by frame and compares the callbacks it raises with expected
// lists. The fixture hooks the rewarded events and records each as a frame number and a text, so
// one list shows both order and timing. Time moves when a test steps, by 0.1 s a frame, so a
// latency ends in the first frame that reaches it: 0.25 s takes three frames. The SDK's state is
// static, so tests that run it several times reset the engine and hook the events again.
constexpr float FrameTime = 0.1f;
const std::string Unit = "rewarded-unit";

class AdMediationTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& r = AdMediation::Rewarded();
        r.OnAdLoadedEvent += [this](const std::string& id, const AdsSdk::AdInfo&) { Add("loaded " + id); };
        r.OnAdLoadFailedEvent +=
            [this](const std::string&, const AdsSdk::ErrorInfo& e) { Add("load failed " + std::to_string(e.code)); };
        r.OnAdDisplayedEvent +=
            [this](const std::string&, const AdsSdk::AdInfo& i) { Add("displayed " + i.placement); };
        r.OnAdClickedEvent += [this](const std::string&, const AdsSdk::AdInfo&) { Add("clicked"); };
        r.OnAdRevenuePaidEvent += [this](const std::string&, const AdsSdk::AdInfo&) { Add("revenue"); };
        r.OnAdHiddenEvent += [this](const std::string&, const AdsSdk::AdInfo&) { Add("hidden"); };
        r.OnAdDisplayFailedEvent += [this](const std::string&, const AdsSdk::ErrorInfo& e, const AdsSdk::AdInfo&) {
            Add("display failed " + std::to_string(e.code));
        };
        r.OnAdReceivedRewardEvent += [this](const std::string&, const AdsSdk::Reward& w, const AdsSdk::AdInfo&) {
            Add("reward " + std::to_string(w.amount));
        };
    }

    // An entry reads like "3 hidden": the frame in which the callback ran, then the event.
    void Add(std::string entry) { calls.push_back(std::to_string(Engine::Time::FrameCount()) + " " + entry); }

    // Steps until the SDK is ready, so a setup that can't initialize would loop here forever.
    // Calls recorded on the way are dropped, but the frame counter runs on: from a fresh engine
    // with no latency, a test continues at frame 1.
    void Initialize(AdSimulation simulation) {
        AdMediation::SetSimulation(simulation);
        AdMediation::SetSdkKey("secret-key");
        AdMediation::InitializeSdk();
        while (!AdMediation::IsInitialized())
            Step(1, FrameTime);
        calls.clear();
    }

    std::vector<std::string> calls;
};

TEST_F(AdMediationTest, InitializationReportsInALaterFrameAfterItsLatency) {
    AdMediation::SetSimulation({.initLatency = 0.25f});
    AdMediation::OnSdkInitializedEvent() += [this] { Add("initialized"); };
    AdMediation::SetSdkKey("secret-key");
    AdMediation::InitializeSdk();
    // A second call while the first is pending must not add a second report to the list below.
    AdMediation::InitializeSdk();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(AdMediation::IsInitialized());
    // Two frames make 0.2 s, short of the 0.25 s latency, and the third makes 0.3 s.
    Step(2, FrameTime);
    EXPECT_TRUE(calls.empty());
    Step(1, FrameTime);
    EXPECT_EQ(calls, (std::vector<std::string>{"3 initialized"}));
    EXPECT_TRUE(AdMediation::IsInitialized());

    AdMediation::SetHasUserConsent(true);
    AdMediation::ShowMediationDebugger();
    EXPECT_TRUE(AdMediation::IsMediationDebuggerShown());
    const std::string page = AdMediation::MediationDebuggerText();
    EXPECT_NE(page.find("Initialized: yes"), std::string::npos);
    EXPECT_NE(page.find("User consent: yes"), std::string::npos);
    // The debugger page must not reveal the SDK key.
    EXPECT_EQ(page.find("secret-key"), std::string::npos);
}

TEST_F(AdMediationTest, InitializingWithoutAKeyFailsWithAnError) {
    AdMediation::InitializeSdk();
    // Ten frames give a delayed start a full second to show up, so the check does not pass merely
    // because it came too early.
    Step(10, FrameTime);
    EXPECT_FALSE(AdMediation::IsInitialized());
    EXPECT_TRUE(log.Contains("AdsSdk: cannot initialize without an SDK key"));
}

TEST_F(AdMediationTest, ShowOutcomesArriveInOrderOverTheWatchDuration) {
    struct Case {
        ShowOutcome outcome;
        bool click;
        std::vector<std::string> expected;
    };
    // The watch time counts from the show, not from the display: 0.25 s ends in frame 3, while
    // counting from the display in frame 1 would end in frame 4. A reward comes before the hidden
    // event, and a failed display brings no other event.
    const Case cases[] = {
        {ShowOutcome::RewardThenHidden, false, {"1 displayed x5_money", "1 revenue", "3 reward 1", "3 hidden"}},
        {ShowOutcome::HiddenWithoutReward, true, {"1 displayed x5_money", "1 revenue", "1 clicked", "3 hidden"}},
        {ShowOutcome::DisplayFailed, false, {"1 display failed -23"}},
    };
    for (const Case& c : cases) {
        // After the reset SetUp attaches the handlers again. If an earlier set were still
        // attached, each event would be recorded twice and the lists would not match.
        Engine::Runtime::Reset();
        SetUp();
        Initialize({.initLatency = 0,
                    .loadLatency = 0.35f,
                    .showOutcome = c.outcome,
                    .watchDuration = 0.25f,
                    .click = c.click});
        AdMediation::LoadRewardedAd(Unit);
        const int start = Engine::Time::FrameCount();
        while (!AdMediation::IsRewardedAdReady(Unit))
            Step(1, FrameTime);
        ASSERT_EQ(Engine::Time::FrameCount() - start, 4); // 0.35 s at 0.1 s a frame
        calls.clear();

        // Frame numbers below count from the show.
        const int shownAt = Engine::Time::FrameCount();
        AdMediation::ShowRewardedAd(Unit, "x5_money");
        // Showing uses up the ad at once, while its callbacks wait for a later frame.
        EXPECT_FALSE(AdMediation::IsRewardedAdReady(Unit));
        EXPECT_TRUE(calls.empty());
        // Six frames run past the last expected event in frame 3, so a late extra callback would
        // be caught.
        Step(6, FrameTime);
        std::vector<std::string> relative;
        for (const std::string& call : calls) {
            const auto space = call.find(' ');
            // Rebases the frame number and keeps the text with its leading space: with the show at
            // frame 5, "6 revenue" becomes "1 revenue".
            relative.push_back(std::to_string(std::stoi(call.substr(0, space)) - shownAt) + call.substr(space));
        }
        EXPECT_EQ(relative, c.expected) << static_cast<int>(c.outcome);
    }
}

TEST_F(AdMediationTest, LoadsFailWithoutFillOrInitializationAndShowsWithoutAnAdFail) {
    // The SDK is not initialized yet. Both requests still answer through callbacks in the next
    // frame, in the order they were made.
    AdMediation::SetSimulation({.loadLatency = 0});
    AdMediation::LoadRewardedAd(Unit);
    AdMediation::ShowRewardedAd(Unit);
    Step(1, FrameTime);
    EXPECT_EQ(calls, (std::vector<std::string>{"1 load failed -5601", "1 display failed -24"}));

    Initialize({.initLatency = 0, .loadLatency = 0, .fillRate = 0});
    AdMediation::LoadRewardedAd(Unit);
    AdMediation::LoadRewardedAd(Unit); // one load at a time
    Step(3, FrameTime);
    ASSERT_EQ(calls.size(), 1u);
    // The text is searched without its frame number, and the single entry shows that the second
    // load was ignored.
    EXPECT_NE(calls[0].find("load failed 204"), std::string::npos);
    EXPECT_FALSE(AdMediation::IsRewardedAdReady(Unit));
}

TEST_F(AdMediationTest, FillsRepeatUnderTheSameSeed) {
    auto run = [this](std::uint32_t seed) {
        Engine::Runtime::Reset();
        SetUp();
        Initialize({.initLatency = 0, .loadLatency = 0, .fillRate = 0.5f, .seed = seed});
        std::string fills;
        // Each round adds one digit, 1 for a fill and 0 for none, so a run gives a string of 24
        // draws that can be compared between seeds.
        for (int i = 0; i < 24; ++i) {
            AdMediation::LoadRewardedAd(Unit);
            Step(1, FrameTime);
            fills += AdMediation::IsRewardedAdReady(Unit) ? '1' : '0';
            // A filled ad is shown and given time to finish. Left in place, it would still be
            // ready in the next round and be read as another fill.
            if (AdMediation::IsRewardedAdReady(Unit)) {
                AdMediation::ShowRewardedAd(Unit);
                Step(12, FrameTime);
            }
        }
        return fills;
    };
    const std::string first = run(7);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(first.find('1'), std::string::npos);
    EXPECT_NE(first.find('0'), std::string::npos);
    EXPECT_NE(run(8), first);
}

TEST_F(AdMediationTest, CallbacksRunWhileTheGameIsPausedAndNeverInsideTheirCause) {
    Initialize({.initLatency = 0, .loadLatency = 0.15f, .watchDuration = 0.05f});
    // A reload from the hidden callback, as the game does it, reports in a later frame.
    AdMediation::Rewarded().OnAdHiddenEvent +=
        [](const std::string& id, const AdsSdk::AdInfo&) { AdMediation::LoadRewardedAd(id); };
    AdMediation::LoadRewardedAd(Unit);
    // A time scale of 0 stops game time, yet the latencies below must still run out.
    Engine::Time::SetTimeScale(0.0f);
    Step(2, FrameTime);
    ASSERT_TRUE(AdMediation::IsRewardedAdReady(Unit));
    AdMediation::ShowRewardedAd(Unit);
    Step(4, FrameTime);
    // The load asked for at frame 1 takes 0.15 s, two frames, and lands in frame 3. The show then
    // finishes within frame 4, and the reload made by its hidden callback lands two frames later,
    // in frame 6. "displayed " ends in a space because no placement was given.
    EXPECT_EQ(calls, (std::vector<std::string>{"3 loaded rewarded-unit", "4 displayed ", "4 revenue", "4 reward 1",
                                               "4 hidden", "6 loaded rewarded-unit"}));
    const auto& history = AdMediation::History();
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.back().name, "AdLoaded");
    EXPECT_EQ(history.back().frame, 6);
}

TEST(AdSettings, KeysAreSerializedFields) {
    // The fields are looked up by name, so renaming one without its registered name following
    // fails here.
    for (const char* name : {"SDKKey", "RewardedID"})
        EXPECT_NE(Reflect::TypeOf<AdsSdk::AdSettings>().FindField(name), nullptr) << name;
}

} // namespace
