// The ad manager over the mediation SDK: start-up, the loaded ad with its back-off, shows and their events.
#include "ads_analytics/ads/ad_service.h"

#include <algorithm>
#include <cmath>

#include "ads_analytics/zeph_analytics.h"
#include "platform/engine/core/debug.h"
#include "platform/text/format.h"
#include "rewarded_ads/rewarded_ads.h"

namespace SDK::Ads {

// Runs the rewarded-ad cycle on SDK callbacks. Start leads, directly or through the SDK's
// initialized event, to OnSdkInitialized, which subscribes the callbacks and requests the first
// ad. From then on a closed ad or a failed display requests the next one at once, while a failed
// load requests it after a growing delay. Handlers that act on an ad compare its unit id with
// RewardedId and ignore other units.
const Reflect::Registrar AdService::_registration =
    Reflect::Class<AdService>("SDK::Ads::AdService")
        .Base<Engine::Behaviour>()
        .Method("InitializeRewardedAds", &AdService::InitializeRewardedAds)
        .Method("CleanAdsEvents", &AdService::CleanAdsEvents)
        .Field("settings", &AdService::settings);

using AdsSdk::AdMediation;

// Attempts are clamped to 1 through 6: the third failure waits 8 s, the sixth and later ones 64 s,
// and 0 is treated like 1.
float AdService::RetryDelay(int attempt) {
    return std::min(MaxRetryDelay, std::exp2(static_cast<float>(std::clamp(attempt, 1, 6))));
}

void AdService::Start() {
    const AdsSdk::AdSettings* adSettings = settings.Get();
    if (!adSettings) {
        Engine::Debug::LogError("AdService: no ad settings; rewarded ads stay off");
        return;
    }
    // Done only once settings are known to exist; without them this service loads nothing and does
    // not take loading over.
    RewardedAds::HandOverLoading(adSettings);
    if (AdMediation::IsInitialized()) {
        OnSdkInitialized();
        return;
    }
    // Subscribed before InitializeSdk, so the event is caught even if it is raised during that
    // call.
    AdMediation::OnSdkInitializedEvent().Subscribe(this, &AdService::OnSdkInitialized);
    AdMediation::SetSdkKey(adSettings->SDKKey);
    AdMediation::InitializeSdk();
}

// Also covers destruction before the SDK was ready, when the first subscription is still in place
// and _listening is false.
void AdService::OnDestroy() {
    AdMediation::OnSdkInitializedEvent().Unsubscribe(this, &AdService::OnSdkInitialized);
    if (_listening)
        Listen(false);
    RewardedAds::TakeBackLoading();
}

void AdService::OnSdkInitialized() {
    // Makes this run once per subscription.
    AdMediation::OnSdkInitializedEvent().Unsubscribe(this, &AdService::OnSdkInitialized);
    AdMediation::SetHasUserConsent(true);
    InitializeRewardedAds();
    Engine::Debug::Log("AdsInitialized");
}

// Calling this again does not subscribe twice, thanks to _listening, but it does request another
// load.
void AdService::InitializeRewardedAds() {
    if (!_listening)
        Listen(true);
    LoadRewardedAd();
}

void AdService::Listen(bool listen) {
    _listening = listen;
    // One list serves both directions, so whatever is subscribed is also unsubscribed.
    auto both = [this, listen](auto& event, auto method) {
        if (listen)
            event.Subscribe(this, method);
        else
            event.Unsubscribe(this, method);
    };
    auto& rewarded = AdMediation::Rewarded();
    both(rewarded.OnAdLoadedEvent, &AdService::OnAdLoaded);
    both(rewarded.OnAdLoadFailedEvent, &AdService::OnAdLoadFailed);
    both(rewarded.OnAdDisplayedEvent, &AdService::OnAdDisplayed);
    both(rewarded.OnAdClickedEvent, &AdService::OnAdClicked);
    both(rewarded.OnAdRevenuePaidEvent, &AdService::OnAdRevenuePaid);
    both(rewarded.OnAdHiddenEvent, &AdService::OnAdHidden);
    both(rewarded.OnAdDisplayFailedEvent, &AdService::OnAdDisplayFailed);
    both(rewarded.OnAdReceivedRewardEvent, &AdService::OnAdReceivedReward);
}

const std::string& AdService::RewardedId() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    const AdsSdk::AdSettings* adSettings = settings.Get();
    return adSettings ? adSettings->RewardedID : none;
}

void AdService::LoadRewardedAd() {
    AdMediation::LoadRewardedAd(RewardedId());
}

bool AdService::rewardedIsLoaded() const {
    return AdMediation::IsRewardedAdReady(RewardedId());
}

void AdService::ShowRewardedAd(const std::string& placement) {
    // Placement and request are recorded even when no ad is ready; comparing the two reports shows
    // how many requests led to a show.
    _lastPlacement = placement;
    Zeph::Events::ZephAnalytics::ReportEvent("rewarded_show_requested", {{"placement", placement}});
    if (!rewardedIsLoaded())
        return;
    // The SDK hands the placement back with every callback of this show, which is how the ad reports name it.
    AdMediation::ShowRewardedAd(RewardedId(), placement);
    Zeph::Events::ZephAnalytics::ReportEvent("rewarded_shown", {{"placement", placement}});
}

void AdService::CleanAdsEvents() {
    OnRewardedFinished.Clear();
    OnRewardedClosed.Clear();
    OnRewardedFiledToShow.Clear();
}

void AdService::OnAdLoaded(const std::string& adUnitId, const AdsSdk::AdInfo&) {
    // The next failure after a successful load starts again at 2 s.
    if (adUnitId == RewardedId())
        _rewardedRetryAttempt = 0;
}

void AdService::OnAdLoadFailed(const std::string& adUnitId, const AdsSdk::ErrorInfo& error) {
    if (adUnitId != RewardedId())
        return;
    // Counted before the delay is computed, so the first failure uses attempt 1.
    ++_rewardedRetryAttempt;
    const float delay = RetryDelay(_rewardedRetryAttempt);
    Engine::Debug::Log(Text::Format("AdService: rewarded ad failed to load ({0}); reloading in {1} s", error.message,
                                    static_cast<int>(delay)));
    // Game time: the reload waits while the game is held at time scale 0.
    Invoke(&AdService::LoadRewardedAd, delay);
}

void AdService::OnAdDisplayed(const std::string&, const AdsSdk::AdInfo&) {}
void AdService::OnAdClicked(const std::string&, const AdsSdk::AdInfo&) {}
void AdService::OnAdRevenuePaid(const std::string&, const AdsSdk::AdInfo&) {}

void AdService::OnAdHidden(const std::string& adUnitId, const AdsSdk::AdInfo&) {
    if (adUnitId != RewardedId())
        return;
    // Handlers run before they are cleared; in the reverse order nobody would hear of the close.
    OnRewardedClosed.Invoke();
    CleanAdsEvents();
    LoadRewardedAd();
}

void AdService::OnAdDisplayFailed(const std::string& adUnitId, const AdsSdk::ErrorInfo&, const AdsSdk::AdInfo&) {
    if (adUnitId != RewardedId())
        return;
    OnRewardedFiledToShow.Invoke();
    CleanAdsEvents();
    LoadRewardedAd();
}

void AdService::OnAdReceivedReward(const std::string& adUnitId, const AdsSdk::Reward&, const AdsSdk::AdInfo& info) {
    if (adUnitId != RewardedId())
        return;
    Zeph::Events::ZephAnalytics::ReportEvent("rewarded_reward", {{"placement", info.placement}});
    OnRewardedFinished.Invoke();
    // Only this event is cleared, as OnRewardedClosed is still needed when the ad is hidden.
    OnRewardedFinished.Clear();
}

} // namespace SDK::Ads
