// The rewarded-ad reports.
#include "ads_analytics/analytics_events.h"

#include <array>

#include "ads_analytics/analytics.h"
#include "game_flow/levels/level_determinant.h"
#include "platform/engine/application/application.h"
#include "platform/engine/core/runtime.h"
#include "progress_store/data.h"

namespace SDK::Events {

// Turns the SDK's rewarded-ad callbacks into analytics events while the component is enabled.
// Handlers first bring the shared RewardPlacement up to date where needed, then call Report, which
// builds the parameters from it and passes them to Analytics. It listens to the SDK itself,
// independently of the ad manager.
const Reflect::Registrar AnalyticsEvents::_registration =
    Reflect::Class<AnalyticsEvents>("SDK::Events::AnalyticsEvents").Base<Engine::Behaviour>();

// Static, so it outlives any one component. It is set when an ad is shown, fails to show or is
// hidden, and cleared by a load or a runtime reset.
std::string AnalyticsEvents::RewardPlacement;

namespace {

Engine::Ref<AnalyticsEvents> instance;

/// Shown on the screens after a win, once the levels iterator has moved to the next level.
constexpr std::array<const char*, 3> PlacementsAfterWin{"x5_money", "unlock_skin", "add_more_keys"};

// The variable exists so that the hook is registered during static initialisation.
const int resetPlacement = Engine::Runtime::AddResetHook([] { AnalyticsEvents::RewardPlacement.clear(); });

} // namespace

// Null before the first Awake and after the current instance is destroyed.
AnalyticsEvents* AnalyticsEvents::Instance() {
    return instance.Get();
}

AnalyticsSdk::Parameters AnalyticsEvents::CreateAdParameters(const std::string& adType, const std::string& placement,
                                                             const std::string& result) {
    using Core::LevelSystem::Definition::Receiver::LevelDeterminant;
    // Stays 0 as a base when there is no level determinant or iterator.
    int levelNumber = 0;
    if (const LevelDeterminant* level = LevelDeterminant::Instance(); level && level->Iterator())
        levelNumber = level->Iterator()->LevelNumber();
    // After a win the iterator already points at the next level, so the number is taken back by
    // one: with the iterator at 5, "x5_money" reports 4. The test reads RewardPlacement, not the
    // placement argument; Report passes the same value for both.
    for (const char* afterWin : PlacementsAfterWin)
        if (RewardPlacement == afterWin)
            --levelNumber;
    AnalyticsSdk::Parameters parameters = AnalyticsSdk::Parameters::object();
    parameters["ad_type"] = adType;
    parameters["placement"] = placement;
    parameters["result"] = result;
    parameters["connection"] = Engine::Application::InternetReachability() != Engine::NetworkReachability::NotReachable;
    parameters["level_number"] = levelNumber;
    parameters["level_loop"] = Zeph::Data::Data::GetLevelsLoop();
    return parameters;
}

void AnalyticsEvents::Awake() {
    instance = this;
}

void AnalyticsEvents::OnDestroy() {
    // Keeps an older component from clearing the reference when a newer one has already replaced
    // it in Awake.
    if (instance.Get() == this)
        instance = nullptr;
}

void AnalyticsEvents::OnEnable() {
    Listen(true);
}

void AnalyticsEvents::OnDisable() {
    Listen(false);
}

void AnalyticsEvents::Listen(bool listen) {
    auto both = [this, listen](auto& event, auto method) {
        if (listen)
            event.Subscribe(this, method);
        else
            event.Unsubscribe(this, method);
    };
    auto& rewarded = AdsSdk::AdMediation::Rewarded();
    both(rewarded.OnAdLoadedEvent, &AnalyticsEvents::OnAdLoaded);
    both(rewarded.OnAdLoadFailedEvent, &AnalyticsEvents::OnAdLoadFailed);
    both(rewarded.OnAdDisplayedEvent, &AnalyticsEvents::OnAdDisplayed);
    both(rewarded.OnAdDisplayFailedEvent, &AnalyticsEvents::OnAdDisplayFailed);
    both(rewarded.OnAdHiddenEvent, &AnalyticsEvents::OnAdHidden);
    both(rewarded.OnAdReceivedRewardEvent, &AnalyticsEvents::OnAdReceivedReward);
}

// Reads RewardPlacement at call time, so a handler has to update it first.
void AnalyticsEvents::Report(const char* eventName, const char* result) {
    Analytics::ReportEvent(eventName, CreateAdParameters(AdType::Rewarded, RewardPlacement, result));
}

void AnalyticsEvents::OnAdLoaded(const std::string&, const AdsSdk::AdInfo&) {
    // A fresh ad belongs to no placement yet, so the last show's name must not reach this report.
    RewardPlacement.clear();
    Report("video_ads_available", AdResult::Success);
}

void AnalyticsEvents::OnAdLoadFailed(const std::string&, const AdsSdk::ErrorInfo&) {
    // RewardPlacement is left alone here, so the report carries whatever the last callback stored.
    Report("video_ads_available", AdResult::NotAvailable);
}

void AnalyticsEvents::OnAdDisplayed(const std::string&, const AdsSdk::AdInfo& info) {
    RewardPlacement = info.placement;
    Report("video_ads_started", AdResult::Start);
}

void AnalyticsEvents::OnAdDisplayFailed(const std::string&, const AdsSdk::ErrorInfo&, const AdsSdk::AdInfo& info) {
    RewardPlacement = info.placement;
    Report("video_ads_started", AdResult::FailedStart);
}

void AnalyticsEvents::OnAdHidden(const std::string&, const AdsSdk::AdInfo& info) {
    RewardPlacement = info.placement;
    Report("video_ads_watch", AdResult::Canceled);
}

void AnalyticsEvents::OnAdReceivedReward(const std::string&, const AdsSdk::Reward&, const AdsSdk::AdInfo&) {}

} // namespace SDK::Events
