// Whole levels played by the autoplay bot through the real program, recorded play replayed, and the balance report.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_evorun.h"
#include "support/temp_directory.h"

namespace {

using AppTest::Outcome;
using AppTest::ReadJson;
using AppTest::RunEvorun;
using nlohmann::json;

const char* const TrackObjectsLevel = "templates/levels/level_track_objects.template.json";
const char* const FirstLevel = "templates/levels/level_01.template.json";

/// A copy of the shipped resources in `dir` whose level sequence plays `templates` (level template paths) in
/// order, each with the boss and reward of the shipped entry at its position (the last entry's past the end).
std::filesystem::path ResourcesWithLevels(const std::filesystem::path& dir, const std::vector<std::string>& templates) {
    const std::filesystem::path copy = dir / "resources";
    std::filesystem::copy(std::filesystem::path(EVORUN_SOURCE_DIR) / "resources", copy,
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path sequence = copy / "data" / "levels_sequence.asset.json";
    json asset = ReadJson(sequence);
    const json shipped = asset["fields"]["Levels"];
    json levels = json::array();
    for (std::size_t i = 0; i < templates.size(); ++i) {
        json entry = shipped[std::min(i, shipped.size() - 1)];
        entry["_instance"]["asset"] = templates[i];
        levels.push_back(entry);
    }
    asset["fields"]["Levels"] = levels;
    std::ofstream(sequence) << asset.dump(2);
    return copy;
}

std::string ReadText(const std::filesystem::path& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

TEST(AutoplayScenario, TheBotWinsTheFirstLevelAndItsRecordingReplaysTheRunStateForState) {
    EvorunTest::TempDirectory dir;
    Outcome bot = RunEvorun({"--headless", "--data-dir", "bot", "--seed", "5", "--autoplay", "--seconds", "80",
                             "--record", "steps.txt", "--report", "bot.json"},
                            dir.Path());
    ASSERT_EQ(bot.status, 0) << bot.output;
    const json played = ReadJson(dir / "bot.json");
    EXPECT_EQ(played["gameStates"], json({"Prestart", "Play", "Prefinish", "Finish", "Win"}));
    // It steered onto the level's fires: the creature evolved, and its taps beat the boss.
    EXPECT_GE(played["player"]["evolutionProgress"].get<double>(), 0.8);
    EXPECT_LE(played["battle"]["enemyHp"].get<int>(), 0);
    EXPECT_EQ(played["exceptions"], 0);

    const std::string steps = ReadText(dir / "steps.txt");
    for (const char* action : {" down ", " drag ", " up"})
        EXPECT_NE(steps.find(action), std::string::npos) << action;

    // Played back on a fresh install with the same seed, the recording makes the very same run: every state,
    // setting, analytics event, ad callback, haptic and the creature's last position, frame for frame.
    Outcome replay = RunEvorun({"--headless", "--data-dir", "replay", "--seed", "5", "--input", "steps.txt",
                                "--seconds", "80", "--report", "replay.json"},
                               dir.Path());
    ASSERT_EQ(replay.status, 0) << replay.output;
    EXPECT_EQ(ReadJson(dir / "replay.json"), played);
}

TEST(AutoplayScenario, TheBotPassesEveryTrackObjectAndWinsTheirTestLevel) {
    // The test level's gates of fire, pickups, shooters, a sliding door and every lethal obstacle, at two skills.
    for (const char* skill : {"--autoplay=1", "--autoplay=0.7"}) {
        SCOPED_TRACE(skill);
        EvorunTest::TempDirectory dir;
        const std::filesystem::path resources = ResourcesWithLevels(dir.Path(), {TrackObjectsLevel});
        Outcome run = RunEvorun({"--headless", "--resources", resources.string(), "--seed", "2", skill, "--seconds",
                                 "100", "--report", "r.json"},
                                dir.Path());
        ASSERT_EQ(run.status, 0) << run.output;
        const json report = ReadJson(dir / "r.json");
        EXPECT_EQ(report["loseReasons"], json::array());
        EXPECT_EQ(report["gameStates"].back(), "Win");
        EXPECT_GT(report["player"]["evolutionProgress"].get<double>(), 0.0);
    }
}

TEST(AutoplayScenario, TheBalanceReportPlaysEachLevelWithEverySeedAndASlowerHandFightsLonger) {
    EvorunTest::TempDirectory dir;
    const std::filesystem::path resources = ResourcesWithLevels(dir.Path(), {FirstLevel});
    json figures[2];
    const char* skills[2] = {"--autoplay=1", "--autoplay=0.5"};
    for (int i = 0; i < 2; ++i) {
        const std::string out = "balance" + std::to_string(i) + ".json";
        Outcome run = RunEvorun(
            {"--headless", "--resources", resources.string(), "--balance", "2", skills[i], "--balance-out", out},
            dir.Path());
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("| Level | Won | Win rate |"), std::string::npos) << run.output;
        figures[i] = ReadJson(dir / out);
    }
    const json& best = figures[0];
    ASSERT_EQ(best["levels"].size(), 1u);
    const json& level = best["levels"][0];
    EXPECT_EQ(level["level"], 1);
    EXPECT_EQ(level["runs"], 2);
    EXPECT_EQ(level["wins"], 2);
    EXPECT_EQ(level["deaths"], json::object());
    EXPECT_GE(level["meanEvolutionAtFinish"].get<double>(), 0.8);
    EXPECT_GT(level["meanBossSeconds"].get<double>(), 0.0);
    EXPECT_EQ(best["targets"].size(), 3u);
    // Half the skill taps half as often: the same boss holds out longer, or wins.
    const json& slow = figures[1]["levels"][0];
    EXPECT_GT(slow["meanBossSeconds"].get<double>(), level["meanBossSeconds"].get<double>());
    // Each run is a fresh install: nothing a run earns reaches the next.
    EXPECT_FALSE(std::filesystem::exists(dir / "xdg" / "evorun" / "settings.sqlite"));
}

} // namespace
