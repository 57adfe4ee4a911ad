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
using AppTest::RunEvorunWithTutorials;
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

/// Puts a deadly wall across the whole road of the first level's copy in `resources`, on its first straight: the
/// bot cannot steer round it, and the creature dies there with the reason `Spikes`.
void WallOffTheFirstLevel(const std::filesystem::path& resources) {
    const std::filesystem::path level = resources / "templates" / "levels" / "level_01.template.json";
    json asset = ReadJson(level);
    asset["objects"][0]["children"].push_back(
        {{"name", "Deadly Wall"},
         {"transform", {{"localPosition", {11.5192, 0, 27.9904}}, {"localRotation", {0, 0.258819, 0, 0.965926}}}},
         {"components",
          {{{"type", "Engine::BoxCollider"},
            {"fields", {{"size", {9, 3, 0.6}}, {"center", {0, 1.5, 0}}, {"isTrigger", true}}}},
           {{"type", "Core::TrackObjects::DeathTrigger"}, {"fields", {{"_loseReason", "Spikes"}}}}}}});
    std::ofstream(level) << asset.dump();
}

/// The items of `list` equal to `value`, or whose `key` is (with a key).
int Count(const json& list, const char* key, const char* value) {
    int n = 0;
    for (const json& item : list)
        n += (*key ? item[key] : item) == value ? 1 : 0;
    return n;
}

/// The first `n` launched game states of the report (fewer when there are fewer).
json FirstStates(const json& report, std::size_t n) {
    const json& states = report["gameStates"];
    return json(std::vector<json>(states.begin(), states.begin() + static_cast<long>(std::min(n, states.size()))));
}

int Setting(const json& report, const char* key, int otherwise = 0) {
    return report["settings"].contains(key) ? report["settings"][key]["value"].get<int>() : otherwise;
}

std::string ReadText(const std::filesystem::path& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

TEST(AutoplayScenario, TheBotDiesContinuesAndWinsAndItsRecordingReplaysTheRunStateForState) {
    EvorunTest::TempDirectory dir;
    const std::filesystem::path resources = ResourcesWithLevels(dir.Path(), {FirstLevel});
    WallOffTheFirstLevel(resources);
    Outcome bot = RunEvorun({"--headless", "--resources", resources.string(), "--data-dir", "bot", "--seed", "5",
                             "--autoplay", "--seconds", "60", "--record", "steps.txt", "--report", "bot.json"},
                            dir.Path());
    ASSERT_EQ(bot.status, 0) << bot.output;
    const json played = ReadJson(dir / "bot.json");
    // The wall kills it; the lose screen's continue is worth the ad the network has ready; past the wall it steers
    // onto the level's fires, and its taps beat the boss (the run goes on into the next pass).
    EXPECT_EQ(played["loseReasons"][0], "Spikes");
    EXPECT_EQ(FirstStates(played, 6), json({"Prestart", "Play", "Lose", "Prefinish", "Finish", "Win"}));
    EXPECT_GE(Count(played["ads"], "callback", "AdReceivedReward"), 1);
    EXPECT_EQ(played["exceptions"], 0);

    const std::string steps = ReadText(dir / "steps.txt");
    for (const char* action : {" down ", " drag ", " up"})
        EXPECT_NE(steps.find(action), std::string::npos) << action;

    // Played back on a fresh install with the same seed, the recording makes the very same run: every state,
    // setting, analytics event, ad callback, haptic and the creature's last position, frame for frame.
    Outcome replay = RunEvorun({"--headless", "--resources", resources.string(), "--data-dir", "replay", "--seed", "5",
                                "--input", "steps.txt", "--seconds", "60", "--report", "replay.json"},
                               dir.Path());
    ASSERT_EQ(replay.status, 0) << replay.output;
    EXPECT_EQ(ReadJson(dir / "replay.json"), played);
}

TEST(AutoplayScenario, OnAFreshInstallTheBotFollowsTheLessonsThroughTheFirstTwoLevelsAndStartsTheThird) {
    EvorunTest::TempDirectory dir;
    Outcome run = RunEvorunWithTutorials(
        {"--headless", "--data-dir", "data", "--seed", "5", "--autoplay", "--seconds", "90", "--report", "r.json"},
        dir.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    const json report = ReadJson(dir / "r.json");
    // The privacy banner is accepted, the first level's collect lesson holds the run and lets it go on, and the second
    // level's start screen opens only once the upgrades the lesson's hand points at are bought, damage then health,
    // with the lesson's gift.
    EXPECT_EQ(Setting(report, "PrivacyAccepted"), 1);
    EXPECT_NE(run.output.find("Tutorial: run on"), std::string::npos) << run.output;
    EXPECT_EQ(report["settings"]["TutorialUpgrade"]["value"], "Yes");
    EXPECT_EQ(Setting(report, "DamageModificationLevel"), 1);
    EXPECT_EQ(Setting(report, "HealthModificationLevel"), 1);
    const json won = {"Prestart", "Play", "Prefinish", "Finish", "Win", "Complete"};
    json states = won;
    states.insert(states.end(), won.begin(), won.end());
    states.insert(states.end(), {"Prestart", "Play"});
    EXPECT_EQ(FirstStates(report, 14), states);
    EXPECT_NE(run.output.find("Level number: 3,"), std::string::npos) << run.output;
    EXPECT_EQ(report["exceptions"], 0);
}

TEST(AutoplayScenario, TheBotOpensTheTreasurePicksAllItsCratesAndDeclinesTheRatingOnItsWayToTheFifthLevel) {
    EvorunTest::TempDirectory dir;
    Outcome run = RunEvorun({"--headless", "--data-dir", "data", "--seed", "5", "--autoplay", "--seconds", "70",
                             "--pref", "LevelNumber=i:3", "--pref", "TreasureKeysCount=i:3", "--report", "r.json"},
                            dir.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    const json report = ReadJson(dir / "r.json");
    EXPECT_EQ(FirstStates(report, 7), json({"Prestart", "Play", "Prefinish", "Finish", "Win", "Complete", "Prestart"}));
    EXPECT_NE(run.output.find("Level number: 5,"), std::string::npos) << run.output;
    // The window asking for a rating is declined (the moment is kept), never sent to the store.
    EXPECT_TRUE(report["settings"].contains("DateTime"));
    EXPECT_EQ(Setting(report, "Rated"), 0);
    EXPECT_EQ(run.output.find("OpenURL"), std::string::npos);
    // Three keys open the chest; each series of three picks ends on the offer of another, worth the ad the network
    // has ready, twice; after the last series the treasure's continue leads on.
    EXPECT_EQ(Count(report["ads"], "callback", "AdDisplayed"), 2);
}

TEST(AutoplayScenario, WithoutAnAdTheBotRestartsTheLevelItCannotPass) {
    EvorunTest::TempDirectory dir;
    const std::filesystem::path resources = ResourcesWithLevels(dir.Path(), {FirstLevel});
    WallOffTheFirstLevel(resources);
    Outcome run = RunEvorun({"--headless", "--resources", resources.string(), "--seed", "5", "--autoplay", "--ads",
                             "fill=0", "--seconds", "30", "--report", "r.json"},
                            dir.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    const json report = ReadJson(dir / "r.json");
    EXPECT_EQ(FirstStates(report, 6), json({"Prestart", "Play", "Lose", "Prestart", "Play", "Lose"}));
    EXPECT_EQ(Count(report["ads"], "callback", "AdDisplayed"), 0);
    EXPECT_EQ(Setting(report, "LevelNumber"), 0) << "a restart stays on the level";
}

TEST(AutoplayScenario, ABossThatOutlastsTheCreatureIsBeatenAfterTheRefill) {
    EvorunTest::TempDirectory dir;
    const std::filesystem::path resources = ResourcesWithLevels(dir.Path(), {FirstLevel});
    // 4000 health: more than a full-grown creature's taps take before the boss's blows end it, less than twice.
    Outcome run = RunEvorun({"--headless", "--resources", resources.string(), "--seed", "5", "--autoplay", "--pref",
                             "EnemyBonusHP=i:3700", "--seconds", "56", "--report", "r.json"},
                            dir.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    const json report = ReadJson(dir / "r.json");
    EXPECT_EQ(FirstStates(report, 5), json({"Prestart", "Play", "Prefinish", "Finish", "Win"}));
    EXPECT_EQ(report["loseReasons"], json::array());
    const json& battle = report["battle"];
    EXPECT_TRUE(battle["refillOffered"].get<bool>());
    EXPECT_FLOAT_EQ(battle["tapMultiplier"].get<float>(), 1.2f);
    EXPECT_LE(battle["enemyHp"].get<int>(), 0);
    EXPECT_GE(Count(report["ads"], "callback", "AdReceivedReward"), 1);
}

TEST(AutoplayScenario, TheSequenceWrapsAfterItsLastLevelWithAStrongerBossAndTheProgressSurvivesASecondLaunch) {
    EvorunTest::TempDirectory dir;
    const std::filesystem::path resources = ResourcesWithLevels(dir.Path(), {FirstLevel});
    const std::vector<std::string> common{"--headless", "--resources", resources.string(), "--data-dir", "data",
                                          "--report",   "r.json"};
    std::vector<std::string> args = common;
    args.insert(args.end(), {"--seed", "5", "--autoplay", "--seconds", "60"});
    Outcome first = RunEvorun(args, dir.Path());
    ASSERT_EQ(first.status, 0) << first.output;
    const json played = ReadJson(dir / "r.json");
    // The complete screen's next press ends the one-level sequence's pass: each pass starts over at its first
    // level, numbered on, its boss strengthened by the passes.
    EXPECT_EQ(FirstStates(played, 7), json({"Prestart", "Play", "Prefinish", "Finish", "Win", "Complete", "Prestart"}));
    // Each win moves the sequence on, past its end into the next pass.
    const int passes = Count(played["gameStates"], "", "Win");
    EXPECT_EQ(Setting(played, "LevelsLoop"), passes);
    EXPECT_EQ(Setting(played, "LevelNumber"), 0);
    EXPECT_NE(first.output.find("Level number: 2, reward:"), std::string::npos) << first.output;
    EXPECT_GT(played["battle"]["enemyMaxHp"].get<int>(), 300);
    const int coins = Setting(played, "Coins");
    EXPECT_GE(coins, 100 * passes);

    // A second launch on the same data folder opens where the first left off.
    args = common;
    args.insert(args.end(), {"--seconds", "3"});
    Outcome second = RunEvorun(args, dir.Path());
    ASSERT_EQ(second.status, 0) << second.output;
    const json again = ReadJson(dir / "r.json");
    EXPECT_EQ(again["gameStates"], json({"Prestart"}));
    EXPECT_NE(second.output.find("Level number: " + std::to_string(passes + 1) + ", reward:"), std::string::npos)
        << second.output;
    EXPECT_EQ(Setting(again, "Coins"), coins);
    EXPECT_EQ(Setting(again, "LevelsLoop"), passes);
    // The first run may end between a win and the next pass's load; the boss never goes back.
    EXPECT_GE(again["battle"]["enemyMaxHp"].get<int>(), played["battle"]["enemyMaxHp"].get<int>());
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
        EXPECT_EQ(FirstStates(report, 5), json({"Prestart", "Play", "Prefinish", "Finish", "Win"}));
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
