// The animated button: show and hide, the scale animations and their start event, clicks and ad-paid clicks.
#include <gtest/gtest.h>

#include "context_buttons/context_button.h"
#include "platform/ads/ad_mediation.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/time.h"
#include "platform/engine/ui/button.h"
#include "rewarded_ads/rewarded_ad_button.h"
#include "rewarded_ads/rewarded_ads.h"
#include "support/engine_fixture.h"
#include "support/set_field.h"

namespace Core::UI {
namespace {

using TestSupport::SetField;

// Drives animated buttons in steps of 0.01 s and watches their scale, their clicks and their start
// events. Make puts a UI button and a context button on one object and ties the events to
// counters, so a press goes in through uiButton and comes out in clicks. Animations and ads move
// on only while time is stepped, so the checks sit between runs. The two button types here differ
// in whether a press has to be paid for with an ad.
struct PlainButton final : ContextButton {
    static const Reflect::Registrar _registration;
};
/// Stands in for the new-skin claim button, whose press is paid for with a rewarded ad.
struct AdClaimButton final : ContextButton {
    // Sends the press through the rewarded ad, so OnClicked waits for the reward.
    bool ClaimsThroughAd() const override { return true; }
    static const Reflect::Registrar _registration;
};
const Reflect::Registrar PlainButton::_registration =
    Reflect::Class<PlainButton>("ContextButtonTest::PlainButton").Base<ContextButton>();
const Reflect::Registrar AdClaimButton::_registration =
    Reflect::Class<AdClaimButton>("ContextButtonTest::AdClaimButton").Base<ContextButton>();

class ContextButtonsTest : public TestSupport::EngineTest {
protected:
    template <class T>
    T* Make() {
        // Holds the wake-up until both components are on the object and the counters are
        // subscribed; the batch ends as the function returns.
        Engine::WakeBatch batch;
        Engine::SceneObject* object = Engine::SceneObject::Create("Button");
        // Points at the newest button after each call, while the counters run on across calls.
        uiButton = object->AddComponent<Engine::Button>();
        T* button = object->AddComponent<T>();
        button->OnClicked.Subscribe([this] { ++clicks; });
        button->OnAnimationStarted.Subscribe([this] { ++animationsStarted; });
        return button;
    }
    static float Scale(const ContextButton* b) { return b->GetTransform()->LocalScale().x; }
    /// Steps until `seconds` of game time have passed.
    static void Run(float seconds) { Step(static_cast<int>(seconds * 100.0f + 0.5f), 0.01f); }

    Engine::Button* uiButton = nullptr;
    int clicks = 0;
    int animationsStarted = 0;
};

TEST_F(ContextButtonsTest, ShowingWaitsForTheDelayThenScalesUpAndRaisesItsStartAfterTheSameDelay) {
    auto* button = Make<PlainButton>();
    SetField(button, "_showingAnimationDelay", 0.5f);
    button->Hide();
    EXPECT_EQ(Scale(button), 0.0f);
    button->AnimateShowing();
    // With a delay of 0.5 s, nothing has happened at 0.45 s and the event is out at 0.55 s. At
    // 0.95 s the scale is 0.45 s into its 0.8 s, and at 1.45 s it is past the end at 1.3 s.
    Run(0.45f);
    EXPECT_EQ(Scale(button), 0.0f);
    EXPECT_EQ(animationsStarted, 0);
    Run(0.1f);
    EXPECT_EQ(animationsStarted, 1);
    Run(0.4f);
    EXPECT_GT(Scale(button), 0.0f);
    EXPECT_LT(Scale(button), 1.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(Scale(button), 1.0f) << "0.8 s by default after the delay";
    EXPECT_EQ(animationsStarted, 1);
}

TEST_F(ContextButtonsTest, TheStartEventWaitsOnGameTime) {
    auto* button = Make<PlainButton>();
    SetField(button, "_showingAnimationDelay", 0.2f);
    Engine::Time::SetTimeScale(0.0f);
    button->AnimateShowing();
    // Five times the delay passes in steps, but at time scale 0 none of it counts as game time;
    // afterwards 0.25 s is enough for the 0.2 s delay.
    Run(1.0f);
    EXPECT_EQ(animationsStarted, 0);
    Engine::Time::SetTimeScale(1.0f);
    Run(0.25f);
    EXPECT_EQ(animationsStarted, 1);
}

TEST_F(ContextButtonsTest, HidingReplacesARunningShowAndStartsAtOnce) {
    auto* button = Make<PlainButton>();
    SetField(button, "_hidingAnimationDuration", 0.4f);
    button->Hide();
    button->AnimateShowing();
    Run(0.3f);
    const float shown = Scale(button);
    EXPECT_GT(shown, 0.0f);
    button->AnimateHiding();
    // Half of the 0.4 s hide, so the scale must already be falling from where the show had brought
    // it.
    Run(0.2f);
    EXPECT_LT(Scale(button), shown);
    // Runs well past the end of the hide and of the 0.8 s the show would have taken, so a show
    // still alive would have left the scale above 0.
    Run(1.0f);
    EXPECT_EQ(Scale(button), 0.0f) << "the killed show does not come back";
    button->Show();
    EXPECT_EQ(Scale(button), 1.0f);
}

TEST_F(ContextButtonsTest, APressRaisesOnClicked) {
    Make<PlainButton>();
    uiButton->Press();
    uiButton->Press();
    EXPECT_EQ(clicks, 2);
    uiButton->SetInteractable(false);
    uiButton->Press();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ContextButtonsTest, AnAdPaidPressClicksOnlyWhenTheAdWasWatched) {
    AdsSdk::AdMediation::SetSdkKey("test-key");
    AdsSdk::AdMediation::InitializeSdk();
    Run(0.3f);
    struct Case {
        AdsSdk::ShowOutcome outcome;
        int clicks;
    } cases[] = {{AdsSdk::ShowOutcome::RewardThenHidden, 1},
                 {AdsSdk::ShowOutcome::HiddenWithoutReward, 0},
                 {AdsSdk::ShowOutcome::DisplayFailed, 0}};
    for (const Case& c : cases) {
        // The buttons of all cases feed the same counter, so it starts again from 0 for each
        // outcome.
        clicks = 0;
        AdsSdk::AdSimulation simulation;
        simulation.showOutcome = c.outcome;
        // Set before the ad is loaded and shown, so that the whole case runs under the chosen
        // outcome.
        AdsSdk::AdMediation::SetSimulation(simulation);
        auto* button = Make<AdClaimButton>();
        button->GetSceneObject()->AddComponent<SDK::Ads::RewardedAdButton>();
        AdsSdk::AdMediation::LoadRewardedAd(SDK::Ads::RewardedAds::DefaultAdUnitId);
        Run(0.6f);
        ASSERT_TRUE(SDK::Ads::RewardedAdButton::IsRewardedAdLoaded());
        uiButton->Press();
        EXPECT_EQ(clicks, 0) << "the press only arms the ad";
        // Gives the ad time to play and close. Without the wait, the two outcomes that expect 0
        // clicks would pass without proving anything.
        Run(1.5f);
        EXPECT_EQ(clicks, c.clicks) << static_cast<int>(c.outcome);
        // Removed at once and not at the end of a frame, so the next case starts without the old
        // button in the scene.
        Engine::Object::DestroyImmediate(button->GetSceneObject());
    }
}

} // namespace
} // namespace Core::UI
