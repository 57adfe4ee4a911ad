// The rewarded-ad supply behind the game's ad buttons: starts the mediation SDK, keeps one ad loaded, shows it.
#pragma once

#include <string>

#include "platform/ads/ad_settings.h"

namespace SDK::Ads {

/// One rewarded ad unit for the whole game. The SDK answers on later frames, so nothing here calls back inside
/// the call that caused it. The engine reset forgets everything.
class RewardedAds {
public:
    static constexpr const char* DefaultAdUnitId = "rewarded";
    /// Seconds before the first reload after a failed load; doubled per further failure up to `MaxRetryDelay`.
    static constexpr float FirstRetryDelay = 2.0f;
    static constexpr float MaxRetryDelay = 64.0f;

    /// Starts the SDK with the settings' key unless it is started, then requests an ad for the settings' unit.
    /// Null settings or an empty key leave the SDK alone (the loaded query then stays false unless someone
    /// else starts it); the first settings given choose the unit.
    static void Prepare(const AdsSdk::AdSettings* settings);

    /// Whether an ad is ready to show. Also asks for a new one when none is loading and the back-off after a
    /// failed load has run out, so a screen that polls keeps the supply going.
    static bool IsRewardedAdLoaded();

    /// Shows the ad for `placement`. False, and nothing happens, while an ad is on screen; otherwise the SDK
    /// reports displayed, reward, hidden or display failed on later frames (failed when none was ready).
    static bool Show(const std::string& placement);
    static bool IsShowing();

    /// The game's ad manager keeps the ad loaded from now on, for the settings' unit: this supply stops asking
    /// for ads and only shows them. `TakeBackLoading` (the manager is gone) lets it load again.
    static void HandOverLoading(const AdsSdk::AdSettings* settings);
    static void TakeBackLoading();

    static const std::string& AdUnitId();
    /// Failed loads since the last successful one.
    static int RetryAttempt();
};

} // namespace SDK::Ads
