// The rewarded-ad supply over the mediation SDK: start-up, loading with back-off, showing.
#include "rewarded_ads/rewarded_ads.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/ad_mediation.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/time.h"

namespace SDK::Ads {
namespace {

// Holds the state of one rewarded ad unit in a single shared object, driven by SDK events and by
// callers that poll. Prepare subscribes the handlers before it may initialize the SDK, so the
// initialized event can request the first ad. A failed load only records a deadline, and a later
// poll past it asks again. When an ad closes or fails to display, the showing flag clears and the
// next load is requested. After a hand-over Load does nothing, while showing works as before.
struct Supply {
    std::string adUnitId = RewardedAds::DefaultAdUnitId;
    bool prepared = false;
    bool listening = false;
    bool loading = false;
    bool showing = false;
    /// The ad manager loads the ads; this supply only shows them.
    bool handedOver = false;
    int retryAttempt = 0;
    /// Unscaled time before which no reload is asked for.
    float retryAt = 0.0f;

    Supply() {
        // The SDK's own reset drops the handlers subscribed below.
        Engine::Runtime::AddResetHook([this] {
            adUnitId = RewardedAds::DefaultAdUnitId;
            prepared = listening = loading = showing = handedOver = false;
            retryAttempt = 0;
            retryAt = 0.0f;
        });
    }

    // Subscribes once until the engine reset clears the flag; a second round of handlers would
    // count each failed load twice. The handlers compare against the current unit id, so they
    // follow a later change of it.
    void Listen() {
        if (listening)
            return;
        listening = true;
        auto& rewarded = AdsSdk::AdMediation::Rewarded();
        AdsSdk::AdMediation::OnSdkInitializedEvent().Subscribe([this] { Load(); });
        rewarded.OnAdLoadedEvent.Subscribe([this](const std::string& id, const AdsSdk::AdInfo&) {
            if (id != adUnitId)
                return;
            loading = false;
            retryAttempt = 0;
        });
        rewarded.OnAdLoadFailedEvent.Subscribe([this](const std::string& id, const AdsSdk::ErrorInfo&) {
            if (id != adUnitId)
                return;
            loading = false;
            ++retryAttempt;
            // Doubles from 2 s: the first failure waits 2 s, the third 2 * 2^2 = 8 s, the sixth 64
            // s, and later ones stay at the 64 s cap.
            const float delay =
                std::min(RewardedAds::MaxRetryDelay,
                         RewardedAds::FirstRetryDelay * std::exp2(static_cast<float>(retryAttempt - 1)));
            // No timer is started here; the wait ends only when something asks for an ad again.
            retryAt = Engine::Time::UnscaledTime() + delay;
        });
        rewarded.OnAdHiddenEvent.Subscribe([this](const std::string& id, const AdsSdk::AdInfo&) {
            if (id == adUnitId)
                Closed();
        });
        rewarded.OnAdDisplayFailedEvent.Subscribe(
            [this](const std::string& id, const AdsSdk::ErrorInfo&, const AdsSdk::AdInfo&) {
                if (id == adUnitId)
                    Closed();
            });
    }

    void Closed() {
        showing = false;
        Load();
    }

    // Does nothing after a hand-over, during a running load, before the SDK is initialized or when
    // an ad is ready, so callers may call it freely. It does not check the back-off itself; the
    // polling query does.
    void Load() {
        if (handedOver || loading || !AdsSdk::AdMediation::IsInitialized() ||
            AdsSdk::AdMediation::IsRewardedAdReady(adUnitId))
            return;
        // Set before the request so that further calls cannot start a second load; the loaded and
        // failed handlers clear it.
        loading = true;
        AdsSdk::AdMediation::LoadRewardedAd(adUnitId);
    }
};

Supply& Get() {
    // Built on first use and kept, so the reset hook is added just once.
    static Supply supply;
    return supply;
}

} // namespace

void RewardedAds::Prepare(const AdsSdk::AdSettings* settings) {
    Supply& s = Get();
    s.Listen();
    // Only the first non-null settings are applied; null settings leave this step open for a later
    // caller.
    if (!s.prepared && settings) {
        s.prepared = true;
        if (!settings->RewardedID.empty())
            s.adUnitId = settings->RewardedID;
        if (!AdsSdk::AdMediation::IsInitialized() && !settings->SDKKey.empty()) {
            AdsSdk::AdMediation::SetSdkKey(settings->SDKKey);
            AdsSdk::AdMediation::InitializeSdk();
        }
    }
    s.Load();
}

bool RewardedAds::IsRewardedAdLoaded() {
    Supply& s = Get();
    if (AdsSdk::AdMediation::IsRewardedAdReady(s.adUnitId))
        return true;
    // While an ad is on screen no reload is requested here, since closing it does that.
    if (s.listening && !s.showing && Engine::Time::UnscaledTime() >= s.retryAt)
        s.Load();
    return false;
}

bool RewardedAds::Show(const std::string& placement) {
    Supply& s = Get();
    if (s.showing)
        return false;
    s.Listen();
    // Blocks a second show until the hidden or display-failed handler clears it, which is why the
    // handlers are subscribed first.
    s.showing = true;
    AdsSdk::AdMediation::ShowRewardedAd(s.adUnitId, placement);
    return true;
}

void RewardedAds::HandOverLoading(const AdsSdk::AdSettings* settings) {
    Supply& s = Get();
    s.Listen();
    s.handedOver = true;
    // Marks the settings as applied, so a later Prepare neither changes the unit nor starts the
    // SDK.
    s.prepared = true;
    if (settings && !settings->RewardedID.empty())
        s.adUnitId = settings->RewardedID;
}

// Requests nothing by itself; the next poll, Prepare or closed ad starts loading again.
void RewardedAds::TakeBackLoading() {
    Get().handedOver = false;
}

bool RewardedAds::IsShowing() {
    return Get().showing;
}

const std::string& RewardedAds::AdUnitId() {
    return Get().adUnitId;
}

int RewardedAds::RetryAttempt() {
    return Get().retryAttempt;
}

} // namespace SDK::Ads
