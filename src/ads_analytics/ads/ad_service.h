// The game's ad manager: starts the mediation SDK, keeps one rewarded ad loaded and shows it on request.
#pragma once

#include <string>

#include "platform/ads/ad_mediation.h"
#include "platform/ads/ad_settings.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/event.h"

namespace SDK::Ads {

/// Lives on the bootstrap object, so it is started once per run and kept across scene loads. While it lives, it
/// alone asks the SDK for rewarded ads: the ad buttons' supply only shows them. Its three events are raised at most
/// once per show: the reward and the close both clear `OnRewardedFinished`, the close and a failed display clear
/// all three. A handler added for a show that could not happen stays until a later show or `CleanAdsEvents`.
class AdService final : public Engine::Behaviour {
public:
    /// Seconds before the reload after the first failed load; doubled per further failure up to `MaxRetryDelay`.
    static constexpr float FirstRetryDelay = 2.0f;
    static constexpr float MaxRetryDelay = 64.0f;

    /// The delay before the reload after `attempt` (≥ 1) failed loads in a row: 2^min(6, attempt) seconds.
    static float RetryDelay(int attempt);

    /// Shows the rewarded ad now if one is ready; otherwise does nothing (no event is raised).
    void ShowRewardedAd(const std::string& placement);
    bool rewardedIsLoaded() const;

    /// The reward was granted.
    Engine::Event<> OnRewardedFinished;
    /// The ad was closed (after the reward, if any).
    Engine::Event<> OnRewardedClosed;
    /// The ad could not be shown.
    Engine::Event<> OnRewardedFiledToShow;
    void CleanAdsEvents();

    /// Subscribes the SDK's rewarded-ad callbacks and loads the first ad; normally run once, when the SDK is ready.
    void InitializeRewardedAds();

    int RetryAttempt() const { return _rewardedRetryAttempt; }
    const std::string& LastPlacement() const { return _lastPlacement; }
    const AdsSdk::AdSettings* Settings() const { return settings.Get(); }

    void Start() override;
    void OnDestroy() override;

private:
    static const Reflect::Registrar _registration;

    const std::string& RewardedId() const;
    void OnSdkInitialized();
    void LoadRewardedAd();
    /// Subscribes or unsubscribes the SDK's eight rewarded-ad callbacks.
    void Listen(bool listen);

    void OnAdLoaded(const std::string& adUnitId, const AdsSdk::AdInfo& info);
    void OnAdLoadFailed(const std::string& adUnitId, const AdsSdk::ErrorInfo& error);
    void OnAdDisplayed(const std::string& adUnitId, const AdsSdk::AdInfo& info);
    void OnAdClicked(const std::string& adUnitId, const AdsSdk::AdInfo& info);
    void OnAdRevenuePaid(const std::string& adUnitId, const AdsSdk::AdInfo& info);
    void OnAdHidden(const std::string& adUnitId, const AdsSdk::AdInfo& info);
    void OnAdDisplayFailed(const std::string& adUnitId, const AdsSdk::ErrorInfo& error, const AdsSdk::AdInfo& info);
    void OnAdReceivedReward(const std::string& adUnitId, const AdsSdk::Reward& reward, const AdsSdk::AdInfo& info);

    Engine::Ref<AdsSdk::AdSettings> settings;
    int _rewardedRetryAttempt = 0;
    std::string _lastPlacement;
    bool _listening = false;
};

} // namespace SDK::Ads
