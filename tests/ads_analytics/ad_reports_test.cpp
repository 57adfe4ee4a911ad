// The rewarded-ad reports over the shipped game scene, its upgrade reports, and the ad parameters without a level.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ads_analytics/analytics_events.h"
#include "platform/ads/ad_mediation.h"
#include "platform/analytics/analytics_service.h"
#include "platform/engine/application/application.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/resources/scene_loader.h"
#include "progression/upgrades/health_modification.h"
#include "rewarded_ads/rewarded_ads.h"
#include "support/content_fixture.h"
#include "support/game_scene.h"

namespace SDK::Events {
namespace {

// Runs the game scene against a simulated ad network and compares the analytics events that come
// out. A test loads the scene under a chosen simulation, shows an ad or buys an upgrade, steps
// enough frames for the answers, then reads the event log. Simulation, event log and reachability
// are static state, so the order of setting, building and reading matters.
class AdReports : public TestSupport::ContentTest {
protected:
    void LoadGameScene(AdsSdk::AdSimulation simulation) {
        // Set before the scene is built, because the first ad is requested during the frames
        // stepped below and has to meet this simulation.
        AdsSdk::AdMediation::SetSimulation(simulation);
        {
            // The inner scope ends the batch before any frame is stepped.
            Engine::WakeBatch batch;
            Engine::SceneLoader::Build(TestSupport::GameSceneWithoutBootstrap(), "scenes/game.scene.json");
        }
        // The bootstrap object's ad manager starts the SDK and asks for the first ad.
        Step(90);
    }
    /// "event placement result level" of the ad reports so far.
    static std::vector<std::string> Reports() {
        // A missing parameter turns into "?" or -1, so it shows up as a mismatch in the
        // comparison. An empty placement leaves two spaces in a row, as in "video_ads_available
        // success 1".
        std::vector<std::string> out;
        for (const auto& e : AnalyticsSdk::AnalyticsService::Events())
            if (e.name.rfind("video_ads_", 0) == 0)
                out.push_back(e.name + " " + e.parameters.value("placement", "?") + " " +
                              e.parameters.value("result", "?") + " " +
                              std::to_string(e.parameters.value("level_number", -1)));
        return out;
    }
};

// Each case shows one ad in a newly built scene and compares the complete list of ad reports, so
// an extra, missing or reordered report fails it. A new user is on level 1; "x5_money" and
// "unlock_skin" therefore report level 0, while "revive" reports 1.
TEST_F(AdReports, EachLoadAndShowIsReportedWithThePlacementShownAndTheLevelItBelongsTo) {
    struct Case {
        const char* name;
        float fill;
        AdsSdk::ShowOutcome outcome;
        const char* placement;
        std::vector<std::string> reports;
    };
    // After a win the levels have already moved on, so the reward screens' placements count one level less.
    for (const Case& c : {
             Case{"no fill",
                  0.0f,
                  AdsSdk::ShowOutcome::RewardThenHidden,
                  "revive",
                  {"video_ads_available  not_available 1", "video_ads_started revive failed_start 1"}},
             Case{"watched",
                  1.0f,
                  AdsSdk::ShowOutcome::RewardThenHidden,
                  "revive",
                  {"video_ads_available  success 1", "video_ads_started revive start 1",
                   "video_ads_watch revive canceled 1", "video_ads_available  success 1"}},
             Case{"after a win",
                  1.0f,
                  AdsSdk::ShowOutcome::HiddenWithoutReward,
                  "x5_money",
                  {"video_ads_available  success 1", "video_ads_started x5_money start 0",
                   "video_ads_watch x5_money canceled 0", "video_ads_available  success 1"}},
             Case{"display failed",
                  1.0f,
                  AdsSdk::ShowOutcome::DisplayFailed,
                  "unlock_skin",
                  {"video_ads_available  success 1", "video_ads_started unlock_skin failed_start 0",
                   "video_ads_available  success 1"}},
         }) {
        SCOPED_TRACE(c.name);
        // The framework has run this once for the whole test. Repeating it per case starts the log
        // afresh, which the expected lists rely on: they hold one case's reports only.
        SetUp();
        AdsSdk::AdSimulation simulation;
        simulation.fillRate = c.fill;
        simulation.showOutcome = c.outcome;
        LoadGameScene(simulation);
        Ads::RewardedAds::Show(c.placement);
        // Long enough for the show to end and for the load after it to be answered; that answer is
        // the last report of the cases with fill.
        Step(150);
        // With no fill, the erase below starts at the second entry: the first
        // "video_ads_available" stays, later ones go, and the "video_ads_started" line is kept
        // wherever it stands.
        std::vector<std::string> reports = Reports();
        // A network without fill keeps failing; the first failure and the show are what this case is about.
        if (c.fill == 0.0f)
            reports.erase(std::remove_if(reports.begin() + 1, reports.end(),
                                         [](const std::string& r) { return r.rfind("video_ads_available", 0) == 0; }),
                          reports.end());
        EXPECT_EQ(reports, c.reports);
        // Without fill no load succeeds after the show, so the placement is still set; in the
        // other cases the reload has already emptied it.
        EXPECT_EQ(AnalyticsEvents::RewardPlacement, c.fill == 0.0f ? c.placement : "") << "cleared by the next load";
    }
}

// No scene is built here, which is why the level number and loop come out as 0. The comparison is
// on the dumped text, so the order of the keys counts as well as their values.
TEST_F(AdReports, AdParametersComeInTheirOrderAndWithoutALevelTheNumberIsZero) {
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    const AnalyticsSdk::Parameters parameters = AnalyticsEvents::CreateAdParameters(
        AnalyticsEvents::AdType::Rewarded, "shop", AnalyticsEvents::AdResult::Watched);
    // Reachability outlives the test, so it is put back as soon as the parameters are made.
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(parameters.dump(), R"({"ad_type":"rewarded","placement":"shop","result":"watched","connection":false,)"
                                 R"("level_number":0,"level_loop":0})");
}

// A new user starts at stored level 0, and the report counts from one: the first upgrade stores 1
// and reports 2, the second reports 3.
TEST_F(AdReports, AnUpgradeReportsItsPlacementAndTheNewLevel) {
    LoadGameScene({});
    auto* health = Engine::SceneManager::FindObjectOfType<Core::Upgrades::HealthModification>();
    ASSERT_NE(health, nullptr);
    health->Upgrade();
    health->Upgrade();
    std::vector<std::string> upgrades;
    for (const auto& e : AnalyticsSdk::AnalyticsService::Events())
        if (e.name == "upgrades")
            upgrades.push_back(e.parameters.dump());
    EXPECT_EQ(upgrades, (std::vector<std::string>{R"({"placement":"health_upgrade","level":2})",
                                                  R"({"placement":"health_upgrade","level":3})"}));
}

} // namespace
} // namespace SDK::Events
