// The simulated mediation SDK: ad unit states, the callback queue and its delivery from a frame hook.
#include "platform/ads/ad_mediation.h"

#include <functional>
#include <map>
#include <random>

#include "platform/engine/core/callback_queue.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/time.h"

namespace AdsSdk {

namespace {

// Simulates a rewarded ad's life from load to hide, with one shared state behind static calls.
// Requests update the flags of an ad unit at once and queue their outcome; DeliverDue later runs
// the queued callbacks, which finish the state change, record it and then invoke the handlers.
// Initialisation needs a key, a load succeeds only once initialisation is done, and a show needs a
// loaded ad. The simulation settings decide latencies, fills and show outcomes.
constexpr int NoFillCode = 204;
constexpr int NotInitializedCode = -5601;
constexpr int NotReadyCode = -24;
constexpr int DisplayFailedCode = -23;

struct UnitState {
    bool loading = false;
    bool ready = false;
    bool showing = false;
};

struct State {
    std::string sdkKey;
    bool initializing = false;
    bool initialized = false;
    bool consent = false;
    bool debuggerShown = false;
    AdSimulation simulation;
    std::mt19937 random{1};
    std::map<std::string, UnitState> units;
    Engine::CallbackQueue queue;
    std::vector<CallbackRecord> history;
    Engine::Event<> onInitialized;
    RewardedCallbacks rewarded;

    State() {
        // Capturing this is valid because the single State is a function-local static that never
        // moves. The hook is registered on first use of the state.
        Engine::Runtime::AddResetHook([this] { Clear(); });
    }

    void Clear() {
        sdkKey.clear();
        initializing = initialized = consent = debuggerShown = false;
        simulation = {};
        // Must follow the reset of simulation, since the seed is read from it; fill draws after a
        // reset then start from the default seed.
        random.seed(simulation.seed);
        units.clear();
        // Drops pending callbacks, which would otherwise set flags and add history in the freshly
        // cleared state.
        queue.Clear();
        history.clear();
        onInitialized.Clear();
        rewarded.OnAdLoadedEvent.Clear();
        rewarded.OnAdLoadFailedEvent.Clear();
        rewarded.OnAdDisplayedEvent.Clear();
        rewarded.OnAdClickedEvent.Clear();
        rewarded.OnAdRevenuePaidEvent.Clear();
        rewarded.OnAdHiddenEvent.Clear();
        rewarded.OnAdDisplayFailedEvent.Clear();
        rewarded.OnAdReceivedRewardEvent.Clear();
    }

    void Queue(float delay, std::function<void()> deliver) { queue.Queue(delay, std::move(deliver)); }

    void Deliver() { queue.Deliver(); }

    void Record(const char* name, const std::string& adUnitId) {
        history.push_back({name, adUnitId, Engine::Time::FrameCount(), Engine::Time::UnscaledTime()});
    }

    AdInfo Info(const std::string& adUnitId, const std::string& placement) const {
        return {adUnitId, "Simulated", placement, 0.01};
    }
};

State& Get() {
    static State state;
    return state;
}

} // namespace

void AdMediation::DeliverDue() {
    Get().Deliver();
}

void AdMediation::SetSdkKey(const std::string& sdkKey) {
    Get().sdkKey = sdkKey;
}

void AdMediation::InitializeSdk() {
    State& s = Get();
    if (s.sdkKey.empty()) {
        Engine::Debug::LogError("AdsSdk: cannot initialize without an SDK key");
        return;
    }
    // Repeated calls are ignored both while initialisation is pending and after it, so the done
    // event is queued once until a reset.
    if (s.initialized || s.initializing)
        return;
    s.initializing = true;
    s.Queue(s.simulation.initLatency, [&s] {
        s.initializing = false;
        // Set before the event fires, so a handler already sees the SDK as initialised and can
        // request a load that may fill.
        s.initialized = true;
        s.Record("SdkInitialized", {});
        s.onInitialized.Invoke();
    });
}

bool AdMediation::IsInitialized() {
    return Get().initialized;
}

Engine::Event<>& AdMediation::OnSdkInitializedEvent() {
    return Get().onInitialized;
}

void AdMediation::SetHasUserConsent(bool consent) {
    Get().consent = consent;
}

bool AdMediation::HasUserConsent() {
    return Get().consent;
}

void AdMediation::LoadRewardedAd(const std::string& adUnitId) {
    State& s = Get();
    UnitState& unit = s.units[adUnitId];
    // A unit holds at most one loaded ad and one pending load; a redundant request is dropped
    // without any callback. A unit that is showing can still load its next ad.
    if (unit.loading || unit.ready)
        return;
    unit.loading = true;
    ErrorInfo error;
    // The result is fixed at request time, not at delivery: a load requested before initialisation
    // completes fails even if the SDK is ready when its callback runs. Such a request also
    // consumes no random draw. Otherwise a draw below fillRate fills: at 0.25, a draw of 0.1 fills
    // and 0.3 does not.
    if (!s.initialized)
        error = {NotInitializedCode, "SDK not initialized"};
    else if (std::uniform_real_distribution<float>(0.0f, 1.0f)(s.random) >= s.simulation.fillRate)
        error = {NoFillCode, "No fill"};
    s.Queue(s.simulation.loadLatency, [&s, adUnitId, error] {
        UnitState& u = s.units[adUnitId];
        u.loading = false;
        // Code 0 is the default of ErrorInfo and means that neither failure branch was taken.
        if (error.code == 0) {
            u.ready = true;
            s.Record("AdLoaded", adUnitId);
            s.rewarded.OnAdLoadedEvent.Invoke(adUnitId, s.Info(adUnitId, {}));
        } else {
            s.Record("AdLoadFailed", adUnitId);
            s.rewarded.OnAdLoadFailedEvent.Invoke(adUnitId, error);
        }
    });
}

bool AdMediation::IsRewardedAdReady(const std::string& adUnitId) {
    // Uses find rather than operator[], so a query does not add an entry for an unknown unit,
    // which would then appear in the debugger text.
    auto it = Get().units.find(adUnitId);
    return it != Get().units.end() && it->second.ready;
}

void AdMediation::ShowRewardedAd(const std::string& adUnitId, const std::string& placement, const std::string&) {
    State& s = Get();
    const AdInfo info = s.Info(adUnitId, placement);
    UnitState& unit = s.units[adUnitId];
    auto displayFailed = [&s, adUnitId, info](ErrorInfo error) {
        return [&s, adUnitId, info, error] {
            s.units[adUnitId].showing = false;
            s.Record("AdDisplayFailed", adUnitId);
            s.rewarded.OnAdDisplayFailedEvent.Invoke(adUnitId, error, info);
        };
    };
    if (!unit.ready || unit.showing) {
        s.Queue(0.0f, displayFailed({NotReadyCode, "Ad not ready"}));
        return;
    }
    // The ad is used up at the call, before it is displayed, so readiness drops immediately and a
    // new load can be requested while this ad plays.
    unit.ready = false;
    unit.showing = true;
    const AdSimulation& sim = s.simulation;
    if (sim.showOutcome == ShowOutcome::DisplayFailed) {
        s.Queue(0.0f, displayFailed({DisplayFailedCode, "Display failed"}));
        return;
    }
    // The click flag is copied here, as the reward outcome is below, so a later SetSimulation does
    // not alter a show already under way.
    s.Queue(0.0f, [&s, adUnitId, info, click = sim.click] {
        s.Record("AdDisplayed", adUnitId);
        s.rewarded.OnAdDisplayedEvent.Invoke(adUnitId, info);
        s.Record("AdRevenuePaid", adUnitId);
        s.rewarded.OnAdRevenuePaidEvent.Invoke(adUnitId, info);
        if (click) {
            s.Record("AdClicked", adUnitId);
            s.rewarded.OnAdClickedEvent.Invoke(adUnitId, info);
        }
    });
    const bool rewarded = sim.showOutcome == ShowOutcome::RewardThenHidden;
    s.Queue(sim.watchDuration, [&s, adUnitId, info, rewarded] {
        // The reward is reported before the hidden event, so a handler of the latter can already
        // know whether the viewer earned it.
        if (rewarded) {
            s.Record("AdReceivedReward", adUnitId);
            s.rewarded.OnAdReceivedRewardEvent.Invoke(adUnitId, Reward{"reward", 1}, info);
        }
        // Cleared before the hidden handlers run, so one of them can show the unit again if its
        // next ad is loaded.
        s.units[adUnitId].showing = false;
        s.Record("AdHidden", adUnitId);
        s.rewarded.OnAdHiddenEvent.Invoke(adUnitId, info);
    });
}

RewardedCallbacks& AdMediation::Rewarded() {
    return Get().rewarded;
}

void AdMediation::ShowMediationDebugger() {
    Get().debuggerShown = true;
}

bool AdMediation::IsMediationDebuggerShown() {
    return Get().debuggerShown;
}

std::string AdMediation::MediationDebuggerText() {
    const State& s = Get();
    std::string text = "Mediation debugger\n";
    text += "SDK key: " + std::string(s.sdkKey.empty() ? "missing" : "set") + "\n";
    text += "Initialized: " + std::string(s.initialized ? "yes" : (s.initializing ? "in progress" : "no")) + "\n";
    text += "User consent: " + std::string(s.consent ? "yes" : "no") + "\n";
    // Adding 0.5 before the cast rounds to the nearest percent: 0.456 becomes 45.6, then 46.1, and
    // prints 46.
    text +=
        "Network: Simulated (fill " + std::to_string(static_cast<int>(s.simulation.fillRate * 100.0f + 0.5f)) + "%)\n";
    for (const auto& [id, unit] : s.units) {
        // Showing is tested first because a unit can be loading, or have its next ad ready, while
        // the current one is on screen.
        const char* state = unit.showing ? "showing" : unit.ready ? "ready" : unit.loading ? "loading" : "empty";
        text += "Rewarded " + id + ": " + state + "\n";
    }
    return text;
}

void AdMediation::SetSimulation(const AdSimulation& simulation) {
    State& s = Get();
    s.simulation = simulation;
    // Reseeding restarts the fill draws, so applying the same settings again repeats the same
    // series.
    s.random.seed(simulation.seed);
}

const AdSimulation& AdMediation::GetSimulation() {
    return Get().simulation;
}

const std::vector<CallbackRecord>& AdMediation::History() {
    return Get().history;
}

} // namespace AdsSdk
