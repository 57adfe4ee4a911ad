// The rewarded-ad button over the ad mediation SDK.
#include "screens/ads/rewarded_ad_button.h"

#include "platform/engine/ui/button.h"

namespace SDK::Ads {

// Shows a rewarded ad on a press and reports whether the reward was earned. The press subscribes
// to the mediation events and then shows the ad; the reward event only sets a flag, and the result
// goes out when the ad is hidden or fails to display. Both endings pass through Finish, which
// clears the state before it calls back.
const Reflect::Registrar RewardedAdButton::_registration =
    Reflect::Class<RewardedAdButton>("SDK::Ads::RewardedAdButton")
        .Base<Engine::Behaviour>()
        .Method("OnButtonPressed", &RewardedAdButton::OnButtonPressed)
        .Field("_placement", &RewardedAdButton::_placement)
        .Field("_adUnitId", &RewardedAdButton::_adUnitId)
        .Field("_isActive", &RewardedAdButton::_isActive);

// Asks about the default ad unit, while a press checks the button's own `_adUnitId`; the answers
// can differ when the two ids do.
bool RewardedAdButton::IsRewardedAdLoaded() {
    return AdsSdk::AdMediation::IsRewardedAdReady(DefaultAdUnitId);
}

void RewardedAdButton::Awake() {
    if (auto* button = GetComponent<Engine::Button>())
        button->onClick.Subscribe(this, &RewardedAdButton::OnButtonPressed);
}

void RewardedAdButton::OnDestroy() {
    if (auto* button = GetComponent<Engine::Button>())
        button->onClick.Unsubscribe(this, &RewardedAdButton::OnButtonPressed);
    // The button may be destroyed while its ad is showing, and the ad events must not keep calling
    // it.
    StopListening();
}

void RewardedAdButton::OnButtonPressed() {
    // A press during a showing is dropped; otherwise the handlers below would be subscribed a
    // second time.
    if (!_isActive || _showing || !AdsSdk::AdMediation::IsRewardedAdReady(_adUnitId))
        return;
    _showing = true;
    // Clears what an earlier showing may have left, so an old reward is not reported again.
    _rewarded = false;
    auto& rewarded = AdsSdk::AdMediation::Rewarded();
    // Subscribed before the ad is shown, so that even an immediate failure is received.
    rewarded.OnAdReceivedRewardEvent.Subscribe(this, &RewardedAdButton::OnReward);
    rewarded.OnAdHiddenEvent.Subscribe(this, &RewardedAdButton::OnHidden);
    rewarded.OnAdDisplayFailedEvent.Subscribe(this, &RewardedAdButton::OnDisplayFailed);
    AdsSdk::AdMediation::ShowRewardedAd(_adUnitId, _placement);
}

void RewardedAdButton::OnReward(const std::string& adUnitId, const AdsSdk::Reward&, const AdsSdk::AdInfo&) {
    // The events carry the id of their ad unit, and those of other units are ignored.
    if (adUnitId == _adUnitId)
        _rewarded = true;
}

void RewardedAdButton::OnHidden(const std::string& adUnitId, const AdsSdk::AdInfo&) {
    // An ad hidden with no reward event before it reports false.
    if (adUnitId == _adUnitId)
        Finish(_rewarded);
}

void RewardedAdButton::OnDisplayFailed(const std::string& adUnitId, const AdsSdk::ErrorInfo&, const AdsSdk::AdInfo&) {
    if (adUnitId == _adUnitId)
        Finish(false);
}

void RewardedAdButton::Finish(bool rewarded) {
    // Listening and the showing flag are reset before the callback, so the callback may start
    // another ad at once.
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
