// The rewarded-ad button over the ad mediation SDK.
#include "rewarded_ads/rewarded_ad_button.h"

#include "platform/engine/ui/button.h"
#include "rewarded_ads/rewarded_ads.h"

namespace SDK::Ads {

// Turns a press of the UI button into one rewarded-ad showing and one result for the game. A press
// subscribes to the SDK's reward, hidden and display-failed events, and the reward event only sets
// a flag. The hidden or failed event then ends the showing through Finish, which unsubscribes and
// passes the result on. Events for other ad units are ignored throughout.
const Reflect::Registrar RewardedAdButton::_registration =
    Reflect::Class<RewardedAdButton>("SDK::Ads::RewardedAdButton")
        .Base<Engine::Behaviour>()
        .Method("OnButtonPressed", &RewardedAdButton::OnButtonPressed)
        .Field("_settings", &RewardedAdButton::_settings)
        .Field("_placement", &RewardedAdButton::_placement)
        .Field("_isActive", &RewardedAdButton::_isActive);

bool RewardedAdButton::IsRewardedAdLoaded() {
    return RewardedAds::IsRewardedAdLoaded();
}

void RewardedAdButton::Awake() {
    RewardedAds::Prepare(_settings.Get());
    if (auto* button = GetComponent<Engine::Button>())
        button->onClick.Subscribe(this, &RewardedAdButton::OnButtonPressed);
}

void RewardedAdButton::OnDestroy() {
    if (auto* button = GetComponent<Engine::Button>())
        button->onClick.Unsubscribe(this, &RewardedAdButton::OnButtonPressed);
    // The button may be destroyed while its ad is still open, and the SDK events would then hold
    // handlers bound to a dead object.
    StopListening();
}

void RewardedAdButton::OnButtonPressed() {
    if (!_isActive || _showing || RewardedAds::IsShowing())
        return;
    _showing = true;
    // Cleared on each press so that a reward from an earlier ad cannot count for this one.
    _rewarded = false;
    auto& rewarded = AdsSdk::AdMediation::Rewarded();
    rewarded.OnAdReceivedRewardEvent.Subscribe(this, &RewardedAdButton::OnReward);
    rewarded.OnAdHiddenEvent.Subscribe(this, &RewardedAdButton::OnHidden);
    rewarded.OnAdDisplayFailedEvent.Subscribe(this, &RewardedAdButton::OnDisplayFailed);
    RewardedAds::Show(_placement);
}

// Reports nothing yet: the flag is read when the ad is hidden, so a reward counts only if its
// event comes before that.
void RewardedAdButton::OnReward(const std::string& adUnitId, const AdsSdk::Reward&, const AdsSdk::AdInfo&) {
    if (adUnitId == RewardedAds::AdUnitId())
        _rewarded = true;
}

void RewardedAdButton::OnHidden(const std::string& adUnitId, const AdsSdk::AdInfo&) {
    if (adUnitId == RewardedAds::AdUnitId())
        Finish(_rewarded);
}

void RewardedAdButton::OnDisplayFailed(const std::string& adUnitId, const AdsSdk::ErrorInfo&, const AdsSdk::AdInfo&) {
    if (adUnitId == RewardedAds::AdUnitId())
        Finish(false);
}

// Handlers and the showing flag are reset before the callback runs, so game code called from here
// already sees this button as idle. The callback is skipped when unset or when its target is gone.
void RewardedAdButton::Finish(bool rewarded) {
    StopListening();
    _showing = false;
    if (_resultCallback && _resultCallback.IsAlive())
        _resultCallback(rewarded);
}

void RewardedAdButton::StopListening() {
    auto& rewarded = AdsSdk::AdMediation::Rewarded();
    rewarded.OnAdReceivedRewardEvent.Unsubscribe(this, &RewardedAdButton::OnReward);
    rewarded.OnAdHiddenEvent.Unsubscribe(this, &RewardedAdButton::OnHidden);
    rewarded.OnAdDisplayFailedEvent.Unsubscribe(this, &RewardedAdButton::OnDisplayFailed);
}

} // namespace SDK::Ads
