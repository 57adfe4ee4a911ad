// The analytics log of a new user's three levels: one won, one lost in the battle and continued with the refill, one
// lost on the track, continued, lost again and restarted.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_evorun.h"
#include "support/temp_directory.h"

namespace {

using AppTest::Outcome;
using AppTest::RunEvorun;
using nlohmann::json;

/// The shipped resources with a sequence of the first level twice (rewards 100 and 150), then the track objects'
/// test level.
std::filesystem::path ThreeLevels(const std::filesystem::path& dir) {
    const std::filesystem::path copy = dir / "resources";
    std::filesystem::copy(std::filesystem::path(EVORUN_SOURCE_DIR) / "resources", copy,
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path sequence = copy / "data" / "levels_sequence.asset.json";
    json asset = AppTest::ReadJson(sequence);
    json first = asset["fields"]["Levels"][0];
    json second = first, third = first;
    second["_reward"] = 150;
    third["_instance"]["asset"] = "templates/levels/level_track_objects.template.json";
    asset["fields"]["Levels"] = json::array({first, second, third});
    std::ofstream(sequence) << asset.dump(2);
    return copy;
}

using AppTest::Tap;
/// The drag panel, whose press starts a level.
constexpr const char* PlayTap = "540 800";

// On the track objects' level: keep left, then go right before the rock; after the continue the rocket kills.
constexpr const char* IntoTheRock = "at 1.5 down 1070 800\nat 1.6 drag 5 800 over 0.3\n"
                                    "at 32.7 up\nat 32.8 down 5 800\nat 32.9 drag 1075 800 over 0.2\n"
                                    "at 33.2 up\nat 33.3 down 5 800\nat 33.4 drag 1075 800 over 0.2\n"
                                    "at 36 up\n";

TEST(AnalyticsScenario, ThreeLevelsWonContinuedAndRestartedLogTheirEventsInOrder) {
    EvorunTest::TempDirectory dir;
    const std::filesystem::path resources = ThreeLevels(dir.Path());
    // Three launches on the same data: each win saves the next level, so each launch starts where the last left.
    // Level 1: the fires and steady taps win near 29 s. Level 2: the
    // same run without taps until the creature's health is gone; the refill, then taps win. Level 3: the rock, the
    // continue, the rocket, the restart and a new play press.
    const std::vector<std::pair<std::string, double>> launches{
        {std::string(AppTest::SteerThroughTheFires) + AppTest::Taps(10, 30), 33},
        {std::string(AppTest::SteerThroughTheFires) + Tap(50.5, AppTest::RefillTap) + AppTest::Taps(53, 58), 61},
        {std::string(IntoTheRock) + Tap(38, AppTest::ContinueTap) + Tap(52.5, AppTest::RestartTap) + Tap(54.5, PlayTap),
         56}};
    json loseReasons = json::array();
    for (const auto& [script, seconds] : launches) {
        std::ofstream(dir / "level.txt") << script;
        // The privacy banner of a later launch accepted and the second level's upgrade lesson taken, as a player
        // would before playing on.
        Outcome run = RunEvorun({"--headless", "--resources", resources.string(), "--input", "level.txt", "--seconds",
                                 std::to_string(seconds), "--report", "r.json", "--pref", "PrivacyAccepted=i:1",
                                 "--pref", "TutorialUpgrade=i:1"},
                                dir.Path());
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
        const json report = AppTest::ReadJson(dir / "r.json");
        for (const json& reason : report["loseReasons"])
            loseReasons.push_back(reason);
    }
    ASSERT_EQ(loseReasons, json({"Rock", "Rocket"}));

    std::vector<std::string> events;
    std::ifstream log(dir / "xdg" / "evorun" / "analytics.jsonl");
    for (std::string line; std::getline(log, line);) {
        const json e = json::parse(line);
        const json& p = e["parameters"];
        std::string entry = e["event"].get<std::string>() + " " + std::to_string(p["level_number"].get<int>()) + "/" +
                            std::to_string(p["level_loop"].get<int>());
        if (p.contains("result"))
            entry += " " + p["result"].dump();
        if (p.contains("placement"))
            entry += " " + p["placement"].get<std::string>();
        events.push_back(entry);
        if (e["event"].get<std::string>().rfind("video_ads_", 0) == 0) {
            EXPECT_EQ(p["ad_type"], "rewarded");
            EXPECT_EQ(p["connection"], true);
        }
        if (p.value("result", json()) == json({{"lose", "boss"}})) {
            // The battle's own report of the loss that opens the refill offer.
            EXPECT_EQ(p["level_count"], 2);
            EXPECT_EQ(p["game_mode"], "classic");
            EXPECT_GT(p["time"].get<double>(), 0.0);
        }
    }
    const std::vector<std::string> expected{
        // Loaded while the game starts, before any level; so at every launch.
        "video_ads_available 0/0 \"success\" ",
        "level_start 1/0",
        "level_finish 1/0 \"win\"",
        "video_ads_available 0/0 \"success\" ",
        "level_start 2/0",
        // The battle reports the loss as it offers the refill; the refill clears it, so the win reports again.
        "level_finish 2/0 {\"lose\":\"boss\"}",
        "video_ads_started 2/0 \"start\" refill_hp",
        "video_ads_watch 2/0 \"canceled\" refill_hp",
        "video_ads_available 2/0 \"success\" ",
        "level_finish 2/0 \"win\"",
        "video_ads_available 0/0 \"success\" ",
        "level_start 3/0",
        // The continue keeps the attempt: the rocket's loss after it reports nothing.
        "level_finish 3/0 {\"lose\":\"rock\"}",
        "video_ads_started 3/0 \"start\" continue",
        "video_ads_watch 3/0 \"canceled\" continue",
        "video_ads_available 3/0 \"success\" ",
        // The restart replays the same level.
        "level_start 3/0",
    };
    EXPECT_EQ(events, expected);
}

} // namespace
