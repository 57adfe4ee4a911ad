// The ad mediation SDK: initialisation, user consent, rewarded ads and their callbacks, the mediation
// debugger, and the simulation that stands in for the ad networks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/event.h"

namespace AdsSdk {

struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string placement;
    /// Simulated revenue of one impression, in dollars.
    double revenue = 0.0;
};

struct ErrorInfo {
    int code = 0;
    std::string message;
};

struct Reward {
    std::string label;
    int amount = 0;
};

/// What a show of a ready rewarded ad ends in.
enum class ShowOutcome { RewardThenHidden, HiddenWithoutReward, DisplayFailed };

struct AdSimulation {
    /// Unscaled seconds from the initialise call to its done callback.
    float initLatency = 0.2f;
    /// Unscaled seconds from a load request to its loaded or load-failed callback.
    float loadLatency = 0.5f;
    /// Chance in [0, 1] that a load fills.
    float fillRate = 1.0f;
    ShowOutcome showOutcome = ShowOutcome::RewardThenHidden;
    /// Unscaled seconds the ad is on screen, from displayed to reward and hidden.
    float watchDuration = 1.0f;
    /// The viewer clicks the ad right after it is displayed.
    bool click = false;
    /// Seeds the fill draws; the same seed and requests give the same fills.
    std::uint32_t seed = 1;
};

struct RewardedCallbacks {
    Engine::Event<const std::string&, const AdInfo&> OnAdLoadedEvent;
    Engine::Event<const std::string&, const ErrorInfo&> OnAdLoadFailedEvent;
    Engine::Event<const std::string&, const AdInfo&> OnAdDisplayedEvent;
    Engine::Event<const std::string&, const AdInfo&> OnAdClickedEvent;
    Engine::Event<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
    Engine::Event<const std::string&, const AdInfo&> OnAdHiddenEvent;
    Engine::Event<const std::string&, const ErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
    Engine::Event<const std::string&, const Reward&, const AdInfo&> OnAdReceivedRewardEvent;
};

/// One delivered callback, for tests and the headless report.
struct CallbackRecord {
    std::string name;
    std::string adUnitId;
    int frame = 0;
    /// Unscaled seconds since start.
    float time = 0.0f;
};

/// Every callback is queued and delivered on the main thread at the start of a later frame (after input),
/// never inside the call that caused it. Latencies run on unscaled time: ads load and play while the game
/// is paused. The engine reset clears everything, handlers included.
class AdMediation {
public:
    static void SetSdkKey(const std::string& sdkKey);
    /// Needs the SDK key; the done callback follows after the simulated latency.
    static void InitializeSdk();
    static bool IsInitialized();
    static Engine::Event<>& OnSdkInitializedEvent();

    static void SetHasUserConsent(bool consent);
    static bool HasUserConsent();

    static void LoadRewardedAd(const std::string& adUnitId);
    static bool IsRewardedAdReady(const std::string& adUnitId);
    static void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = {},
                               const std::string& customData = {});
    static RewardedCallbacks& Rewarded();

    static void ShowMediationDebugger();
    static bool IsMediationDebuggerShown();
    /// The debugger's page: SDK state, consent and each ad unit's state; the SDK key itself is not shown.
    static std::string MediationDebuggerText();

    static void SetSimulation(const AdSimulation& simulation);
    static const AdSimulation& GetSimulation();
    static const std::vector<CallbackRecord>& History();

    /// Delivers the callbacks that are due; the frame calls it after the input state is updated.
    static void DeliverDue();
};

} // namespace AdsSdk
