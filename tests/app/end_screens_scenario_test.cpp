// The screens at the end of a level as a new user meets them through the real program: the complete screen with its
// reward, the fivefold ad and the next level; the lose screen's continue and restart on the track; the boss battle's
// refill and the lose screen's boss variant.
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
using AppTest::Shown;
using AppTest::TextAt;
using nlohmann::json;

constexpr const char* Complete = "Game UI/Game Canvas/Level Complete Screen";
constexpr const char* Lose = "Game UI/Game Canvas/Lose Screen";
constexpr const char* RefillWindow = "Game UI/Refill Canvas/Refill Screen/Window";

// Button centres in phone pixels from the bottom-left.
constexpr const char* MultiplierTap = "540 660";
constexpr const char* NextLevelTap = "540 360";
constexpr const char* ContinueTap = "540 860";
constexpr const char* RestartTap = "540 560";
constexpr const char* RefillTap = "540 860";

using AppTest::SteerThroughTheFires;
using AppTest::Taps;

/// With steady taps (`Taps(10, 30)`) the boss falls near 29 s.
std::string Tap(double at, const char* where) {
    std::ostringstream out;
    out << "at " << at << " tap " << where << "\n";
    return out.str();
}

struct Played {
    json report;
    json dump;
    std::string output;
};

/// Runs `seconds` of the game in `dir` (the same directory keeps the same saved progress) with `script`.
Played Play(const EvorunTest::TempDirectory& dir, const std::string& script, double seconds,
            std::vector<std::string> extra = {}) {
    std::ofstream(dir / "input.txt") << script;
    std::vector<std::string> args{"--headless", "--seconds", std::to_string(seconds), "--input", "input.txt",
                                  "--report",   "r.json",    "--dump-scene",          "s.json"};
    args.insert(args.end(), extra.begin(), extra.end());
    Outcome outcome = RunEvorun(args, dir.Path());
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_EQ(outcome.output.find("[error]"), std::string::npos) << outcome.output;
    return {ReadJson(dir / "r.json"), ReadJson(dir / "s.json"), outcome.output};
}

/// A copy of the shipped resources in `dir` whose game scene has the skins switched off: a won level then goes straight
/// to the complete screen, whichever levels bring a new skin (its offer comes first otherwise).
std::filesystem::path ResourcesWithoutSkins(const std::filesystem::path& dir) {
    const std::filesystem::path copy = dir / "resources";
    std::filesystem::copy(std::filesystem::path(EVORUN_SOURCE_DIR) / "resources", copy,
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path path = copy / "scenes" / "game.scene.json";
    json scene = ReadJson(path);
    for (json& object : scene["objects"])
        for (json& component : object["components"])
            if (component["type"] == "Core::FunctionalitySwitcher")
                component["fields"]["_hasSkinsFunctionality"] = false;
    std::ofstream(path) << scene.dump(2);
    return copy;
}

int Setting(const json& report, const char* key) {
    const json& settings = report["settings"];
    return settings.contains(key) ? settings[key]["value"].get<int>() : 0;
}

int Count(const json& list, const char* key, const std::string& value) {
    int n = 0;
    for (const json& item : list)
        n += item[key] == value;
    return n;
}

double ScaleOf(const json& dump, const std::string& path) {
    return AppTest::DumpedObject(dump, path)["components"][0]["fields"]["localScale"]["x"].get<double>();
}

TEST(EndScreensScenario, AWonLevelShowsItsRewardTheFivefoldAdPaysItOnceAndNextStartsLevelTwoWithTheCoinsSaved) {
    const std::string won = std::string(SteerThroughTheFires) + Taps(10.0, 30.0);
    EvorunTest::TempDirectory first;
    const std::vector<std::string> firstResources{"--resources", ResourcesWithoutSkins(first.Path()).string()};
    const Played opened = Play(first, won, 32.5, firstResources);
    EXPECT_EQ(opened.report["gameStates"].back(), "Win");
    EXPECT_TRUE(Shown(opened.dump, Complete));
    EXPECT_EQ(TextAt(opened.dump, std::string(Complete) + "/Safe Area/Level Number"), "关卡 1");
    EXPECT_EQ(TextAt(opened.dump, std::string(Complete) + "/Safe Area/Reward Panel/Win Reward"), "+100");
    EXPECT_EQ(Setting(opened.report, "Coins"), 100);

    // The offer can be pressed once the element progress and the reward's count-up are over. The second level pays
    // 150: topping up with the second level's reward would make 700. The second press lands on the used offer. The run
    // skips the tutorials, so the second level's upgrade lesson gives no coins.
    EvorunTest::TempDirectory dir;
    const std::vector<std::string> resources{"--resources", ResourcesWithoutSkins(dir.Path()).string()};
    const Played next =
        Play(dir, won + Tap(36, MultiplierTap) + Tap(38, MultiplierTap) + Tap(40, NextLevelTap), 41.0, resources);
    EXPECT_EQ(Count(next.report["ads"], "callback", "AdReceivedReward"), 1);
    EXPECT_EQ(Setting(next.report, "Coins"), 500);
    EXPECT_EQ(next.report["gameStates"],
              json({"Prestart", "Play", "Prefinish", "Finish", "Win", "Complete", "Prestart"}));
    EXPECT_NE(next.output.find("Level number: 2, reward: 150"), std::string::npos);

    const Played again = Play(dir, "", 3.0, resources);
    EXPECT_EQ(again.report["gameStates"], json({"Prestart"}));
    EXPECT_EQ(TextAt(again.dump, "Game UI/Game Canvas/Level Start Screen/Safe Area/Level Number"), "关卡 2");
    EXPECT_EQ(TextAt(again.dump, "Coins/Coins Canvas/Coin Overlay/Balance"), "500");
    EXPECT_EQ(Setting(again.report, "Coins"), 500);
}

// The track objects' test level: keep to the left half, then go right before the rock at 170; the creature dies
// there near 35.2 s at a track distance near 168. After a continue the rocket further on the right half kills it.
std::string SteerIntoTheRock() {
    return "at 1.5 down 1070 800\nat 1.6 drag 5 800 over 0.3\n"
           "at 32.7 up\nat 32.8 down 5 800\nat 32.9 drag 1075 800 over 0.2\n"
           "at 33.2 up\nat 33.3 down 5 800\nat 33.4 drag 1075 800 over 0.2\n"
           "at 36 up\n";
}

TEST(EndScreensScenario,
     ADeathOnTheTrackOffersTheContinueAfterTwoSecondsWhichResumesTheRunAndASecondDeathOnlyRestarts) {
    EvorunTest::TempDirectory dir;
    const std::filesystem::path resources =
        AppTest::ResourcesWithFirstLevel(dir.Path(), "templates/levels/level_track_objects.template.json");
    const std::vector<std::string> withResources{"--resources", resources.string()};
    const std::string lose = std::string(Lose) + "/Safe Area";

    const Played fallen = Play(dir, SteerIntoTheRock(), 37.0, withResources);
    ASSERT_EQ(fallen.report["loseReasons"], json({"Rock"}));
    EXPECT_FALSE(Shown(fallen.dump, Lose)) << "the fall takes two seconds";
    const double deathDistance = fallen.report["player"]["trackDistance"].get<double>();

    const Played offered = Play(dir, SteerIntoTheRock(), 37.6, withResources);
    EXPECT_TRUE(Shown(offered.dump, lose + "/Continue Button"));
    EXPECT_FALSE(Shown(offered.dump, lose + "/Restart Button"));
    const double fill =
        AppTest::DumpedObject(offered.dump, lose + "/Continue Button/Ring")["components"][1]["fields"]["_fillAmount"];
    EXPECT_GT(fill, 0.8);
    EXPECT_LT(fill, 1.0) << "the countdown runs";

    const std::string continued = SteerIntoTheRock() + Tap(38, ContinueTap);
    const Played resumed = Play(dir, continued, 40.0, withResources);
    EXPECT_EQ(Count(resumed.report["ads"], "callback", "AdReceivedReward"), 1);
    EXPECT_FALSE(Shown(resumed.dump, Lose));
    EXPECT_TRUE(resumed.report["player"]["motionRunning"].get<bool>());
    const double resumedDistance = resumed.report["player"]["trackDistance"].get<double>();
    EXPECT_GT(resumedDistance, deathDistance);
    EXPECT_LT(resumedDistance, deathDistance + 6.0) << "the run goes on from where it stopped";

    const Played second = Play(dir, continued, 52.0, withResources);
    EXPECT_EQ(second.report["loseReasons"], json({"Rock", "Rocket"}));
    EXPECT_TRUE(Shown(second.dump, lose + "/Restart Button"));
    EXPECT_FALSE(Shown(second.dump, lose + "/Continue Button")) << "one continue per level";
    EXPECT_EQ(Count(second.report["ads"], "callback", "AdDisplayed"), 1);

    const Played restarted = Play(dir, continued + Tap(52.5, RestartTap), 53.0, withResources);
    EXPECT_EQ(restarted.report["gameStates"].back(), "Prestart");
    EXPECT_EQ(TextAt(restarted.dump, "Game UI/Game Canvas/Level Start Screen/Safe Area/Level Number"), "关卡 1");
}

TEST(EndScreensScenario, WithoutAnAdTheContinueIsNeverOfferedOnlyTheRestart) {
    EvorunTest::TempDirectory dir;
    const std::filesystem::path resources =
        AppTest::ResourcesWithFirstLevel(dir.Path(), "templates/levels/level_track_objects.template.json");
    const Played run = Play(dir, SteerIntoTheRock(), 37.6, {"--resources", resources.string(), "--ads", "fill=0"});
    EXPECT_TRUE(Shown(run.dump, std::string(Lose) + "/Safe Area/Restart Button"));
    EXPECT_FALSE(Shown(run.dump, std::string(Lose) + "/Safe Area/Continue Button"));
}

TEST(EndScreensScenario, ABossLossWithAnAdOffersTheRefillAfterWhichTheFightGoesOnWithHarderTaps) {
    EvorunTest::TempDirectory dir;
    // The creature's health is gone near 47.3 s; the battle waits, paused, on the offer.
    const Played asked = Play(dir, SteerThroughTheFires, 50.0);
    EXPECT_TRUE(Shown(asked.dump, RefillWindow));
    EXPECT_EQ(asked.report["battle"]["playerHp"], 0);
    EXPECT_EQ(asked.report["gameStates"].back(), "Finish");

    const Played refilled =
        Play(dir, std::string(SteerThroughTheFires) + Tap(50.5, RefillTap) + Taps(53.0, 54.0), 54.5);
    const json& battle = refilled.report["battle"];
    EXPECT_FALSE(Shown(refilled.dump, RefillWindow));
    EXPECT_TRUE(battle["fighting"].get<bool>());
    EXPECT_FLOAT_EQ(battle["tapMultiplier"].get<float>(), 1.2f);
    EXPECT_GT(battle["playerHp"].get<int>(), 200) << "full health again, less a boss hit or two";
    // The creature hits for 30: each tap now takes 36.
    const int taken = battle["enemyMaxHp"].get<int>() - battle["enemyHp"].get<int>();
    EXPECT_GT(taken, 0);
    EXPECT_EQ(taken % 36, 0) << taken;
}

TEST(EndScreensScenario, ABossLossShowsTheBossVariantWhoseButtonReplaysTheLevelWithItsRewardPaid) {
    EvorunTest::TempDirectory dir;
    // Untouched, the refill offer runs out near 52.3 s and the boss wins.
    const std::string lose = std::string(Lose) + "/Safe Area";
    const Played lost = Play(dir, SteerThroughTheFires, 54.0);
    EXPECT_EQ(lost.report["loseReasons"], json({"Boss"}));
    EXPECT_TRUE(Shown(lost.dump, lose + "/Boss Panel"));
    EXPECT_FALSE(Shown(lost.dump, lose + "/Continue Button"));
    EXPECT_EQ(TextAt(lost.dump, lose + "/Boss Panel/Reward/Lose Reward"), "+100");
    EXPECT_EQ(ScaleOf(lost.dump, lose + "/Boss Panel/Next Button"), 0.0) << "shown three seconds after the loss";

    EvorunTest::TempDirectory fresh;
    const Played replayed = Play(fresh, std::string(SteerThroughTheFires) + Tap(57.5, RestartTap), 58.0);
    EXPECT_EQ(replayed.report["gameStates"].back(), "Prestart");
    EXPECT_EQ(Setting(replayed.report, "Coins"), 100) << "a boss loss pays the level's reward";
    EXPECT_EQ(Setting(replayed.report, "LevelNumber"), 0) << "the same level again";
}

} // namespace
