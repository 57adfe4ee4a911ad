// The rewarded-ad reports: what the mediation SDK says about loads and shows, as analytics events.
#pragma once

#include <string>

#include "platform/ads/ad_mediation.h"
#include "platform/analytics/analytics_service.h"
#include "platform/engine/core/behaviour.h"

namespace SDK::Events {

/// Reports "video_ads_available", "video_ads_started" and "video_ads_watch" while enabled.
class AnalyticsEvents final : public Engine::Behaviour {
public:
    struct AdType {
        static constexpr const char* Rewarded = "rewarded";
    };
    struct AdResult {
        static constexpr const char* NotAvailable = "not_available";
        static constexpr const char* Success = "success";
        static constexpr const char* Start = "start";
        static constexpr const char* FailedStart = "failed_start";
        static constexpr const char* Watched = "watched";
        static constexpr const char* Canceled = "canceled";
    };

    /// The last one created; null once it is destroyed.
    static AnalyticsEvents* Instance();
    /// The placement of the rewarded ad being shown, as the SDK names it in the show's callbacks; cleared whenever
    /// an ad has loaded.
    static std::string RewardPlacement;

    /// "ad_type", "placement", "result", "connection", "level_number" and "level_loop", in that order. The level
    /// number is the current level's (0 without a level) and one less for the placements shown after a win, when
    /// the levels have already moved on.
    static AnalyticsSdk::Parameters CreateAdParameters(const std::string& adType, const std::string& placement,
                                                       const std::string& result);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static const Reflect::Registrar _registration;

    void OnAdLoaded(const std::string& adUnitId, const AdsSdk::AdInfo& info);
    void OnAdLoadFailed(const std::string& adUnitId, const AdsSdk::ErrorInfo& error);
    void OnAdDisplayed(const std::string& adUnitId, const AdsSdk::AdInfo& info);
    void OnAdDisplayFailed(const std::string& adUnitId, const AdsSdk::ErrorInfo& error, const AdsSdk::AdInfo& info);
    void OnAdHidden(const std::string& adUnitId, const AdsSdk::AdInfo& info);
    void OnAdReceivedReward(const std::string& adUnitId, const AdsSdk::Reward& reward, const AdsSdk::AdInfo& info);
    static void Report(const char* eventName, const char* result);
    void Listen(bool listen);
};

} // namespace SDK::Events
