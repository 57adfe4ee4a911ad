// The skins screen as a player meets it through the real program: a coin skin bought with the whole price, a
// three-ad skin watched for, and everything still there after another launch with the same data directory.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_evorun.h"
#include "support/temp_directory.h"

namespace {

using AppTest::Outcome;
using AppTest::ReadJson;
using AppTest::RunEvorun;
using nlohmann::json;

// Phone pixels from the bottom-left: the start screen's skins button, and on the skins screen (a grid of four
// columns from the top of its panel) the buy button of skin 2 and the cell of skin 7.
constexpr const char* OpenSkins = "at 2.5 tap 970 620\n";
constexpr const char* BuySkin2 = "at 3.5 tap 663 1320\n";
constexpr const char* Skin7 = " tap 909 1136\n";

int Setting(const json& report, const char* key, int fallback = -1) {
    const json& settings = report["settings"];
    return settings.contains(key) ? settings[key]["value"].get<int>() : fallback;
}

int ShippedLevelCount() {
    std::ifstream in(std::string(EVORUN_SOURCE_DIR) + "/resources/data/levels_sequence.asset.json");
    const json sequence = json::parse(in);
    return static_cast<int>(sequence["fields"]["Levels"].size());
}

json Launch(const std::filesystem::path& dir, const std::string& script, std::vector<std::string> args) {
    std::ofstream(dir / "input.txt") << script;
    std::vector<std::string> all{"--headless", "--data-dir", "data", "--input", "input.txt", "--report", "r.json"};
    all.insert(all.end(), args.begin(), args.end());
    Outcome run = RunEvorun(all, dir);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    return ReadJson(dir / "r.json");
}

TEST(EconomyScenario, SkinsBoughtAndWatchedForAreWornAndStayAfterAnotherLaunch) {
    EvorunTest::TempDirectory dir;
    const int levels = ShippedLevelCount();
    ASSERT_GT(levels, 0);
    // Level 4, however many levels a pass holds: skin 2 (300 coins, unlocked by level 3) is available.
    json report = Launch(dir.Path(), std::string(OpenSkins) + BuySkin2,
                         {"--seconds", "5", "--pref", "LevelsLoop=i:" + std::to_string(3 / levels), "--pref",
                          "LevelNumber=i:" + std::to_string(3 % levels), "--pref", "Coins=i:300"});
    EXPECT_EQ(Setting(report, "Coins"), 0) << "exactly the price";
    EXPECT_EQ(Setting(report, "SkinAdShown2"), 1);
    EXPECT_EQ(Setting(report, "buySkin2"), 1);
    EXPECT_EQ(Setting(report, "SkinsScreenModel_TakenSkinIndex"), 2);

    // Level 9: skin 7 (unlocked by level 8) takes three ads.
    const std::string ads = "fill=1,outcome=reward,watch=1";
    std::string script = OpenSkins;
    for (double at : {3.5, 6.5})
        script += "at " + std::to_string(at) + Skin7;
    report = Launch(dir.Path(), script,
                    {"--seconds", "9", "--ads", ads, "--pref", "LevelsLoop=i:" + std::to_string(8 / levels), "--pref",
                     "LevelNumber=i:" + std::to_string(8 % levels)});
    EXPECT_EQ(Setting(report, "BruteAdsThreeTimes7"), 2);
    EXPECT_EQ(Setting(report, "SkinAdShown7", 0), 0) << "two ads of three";
    EXPECT_EQ(Setting(report, "SkinsScreenModel_TakenSkinIndex"), 2);
    report = Launch(dir.Path(), script.substr(0, script.find('\n') + 1) + "at 3.5" + Skin7,
                    {"--seconds", "6", "--ads", ads});
    EXPECT_EQ(Setting(report, "BruteAdsThreeTimes7"), 3);
    EXPECT_EQ(Setting(report, "SkinAdShown7"), 1);
    EXPECT_EQ(Setting(report, "SkinsScreenModel_TakenSkinIndex"), 7) << "worn after the third";

    report = Launch(dir.Path(), "", {"--seconds", "3", "--dump-scene", "s.json"});
    EXPECT_EQ(Setting(report, "SkinsScreenModel_TakenSkinIndex"), 7);
    EXPECT_EQ(Setting(report, "SkinAdShown2"), 1);
    EXPECT_EQ(Setting(report, "Coins"), 0);
    const json dump = ReadJson(dir.Path() / "s.json");
    int models = 0, wings = 0;
    for (const json& o : dump["scenes"][0]["objects"]) {
        const std::string path = o["path"];
        if (path.size() > 18 && path.compare(path.size() - 18, 18, "/Model Pivot/Model") == 0)
            ++models;
        if (path.find("Model Pivot/Model/Left Wing") != std::string::npos) {
            EXPECT_TRUE(o["activeInHierarchy"].get<bool>()) << "skin 7 has wings";
            ++wings;
        }
    }
    EXPECT_EQ(models, 1) << "one creature model";
    EXPECT_EQ(wings, 1) << "the worn skin's model";
}

} // namespace

namespace {

TEST(EconomyScenario, TheShippedGameSceneFindsTheSkinAndElementModelsInTheBootstrapsContainers) {
    EvorunTest::TempDirectory dir;
    const std::string scene = std::string(EVORUN_SOURCE_DIR) + "/resources/scenes/game.scene.json";
    Outcome run = RunEvorun({"--check-scene", scene}, dir.Path());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("NOT FOUND"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Core::Skins::SkinsScreenModel: found in Global"), std::string::npos) << run.output;
}

} // namespace
