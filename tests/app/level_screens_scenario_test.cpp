// The level start and play screens as a new user meets them: through the real program, its scene dump and its
// report; the first touch, the upgrade offers and their rewarded ads.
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
using AppTest::Shown;
using AppTest::TextAt;
using nlohmann::json;

// Objects are found in the dump by their full path, the names joined with slashes, so renaming or
// moving one in the scene means changing these constants.
constexpr const char* StartScreen = "Game UI/Game Canvas/Level Start Screen";
constexpr const char* PlayScreen = "Game UI/Game Canvas/Level Play Screen";
constexpr const char* HealthButton = "Game UI/Game Canvas/Level Start Screen/Safe Area/Health Upgrade Button";
constexpr const char* DamageButton = "Game UI/Game Canvas/Level Start Screen/Safe Area/Damage Upgrade Button";

// The unnamed stream closes at the end of the statement, so the input file is complete before the
// program is started.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

/// The sprites of the shown element icons of a screen, in order.
json IconSprites(const json& dump, const std::string& screen) {
    // All icons of a screen share one path, so the whole list is scanned instead of stopping at
    // the first match; icons that are switched off, or sit under something that is, are left out.
    json sprites = json::array();
    for (const json& o : dump["scenes"][0]["objects"])
        if (o["path"] == screen + "/Safe Area/Default Elements/Element Icon" && o["activeInHierarchy"].get<bool>())
            for (const json& c : o["components"])
                if (c["type"] == "Engine::Image")
                    sprites.push_back(c["fields"]["_sprite"]["asset"]);
    return sprites;
}

/// An int setting of the report; `fallback` when it was never written.
int Setting(const json& report, const char* key, int fallback = 0) {
    // The key is tested with contains first because reading a missing key from a const json is
    // undefined and does not give null.
    const json& settings = report["settings"];
    return settings.contains(key) ? settings[key]["value"].get<int>() : fallback;
}

// Adds one for each matching entry, so a callback that never came counts as 0.
int Count(const json& ads, const std::string& callback) {
    int n = 0;
    for (const json& c : ads)
        n += c["callback"] == callback;
    return n;
}

// With no input at all the game has to wait before the first level, so the list of states must
// hold Prestart and nothing else.
TEST(LevelScreensScenario, ANewUserSeesTheStartScreenWithLevelOneAndBothUpgrades) {
    EvorunTest::TempDirectory dir;
    Outcome run =
        RunEvorun({"--headless", "--seconds", "3", "--report", "r.json", "--dump-scene", "s.json"}, dir.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    const json report = ReadJson(dir / "r.json");
    const json dump = ReadJson(dir / "s.json");
    EXPECT_EQ(report["gameStates"], json({"Prestart"}));
    EXPECT_TRUE(Shown(dump, StartScreen));
    EXPECT_FALSE(Shown(dump, PlayScreen));
    EXPECT_EQ(TextAt(dump, std::string(StartScreen) + "/Safe Area/Level Number"), "关卡 1");
    EXPECT_TRUE(Shown(dump, std::string(StartScreen) + "/Safe Area/Finger Hint"));
    EXPECT_EQ(IconSprites(dump, StartScreen), json({"sprites/elements/fire_icon.asset.json"}))
        << "the first level's element";
    for (const char* button : {HealthButton, DamageButton}) {
        SCOPED_TRACE(button);
        EXPECT_TRUE(Shown(dump, button));
        EXPECT_EQ(TextAt(dump, std::string(button) + "/Level"), "等级 1");
        EXPECT_EQ(TextAt(dump, std::string(button) + "/Cost Panel/Cost"), "100");
        // A new user has no coins, and the simulated network fills: the offer is the ad by now.
        EXPECT_TRUE(Shown(dump, std::string(button) + "/Ad Panel"));
    }
    // Both buttons offer an ad, yet one load serves them both.
    EXPECT_EQ(Count(report["ads"], "AdLoaded"), 1);
}

// With fill=1 the load is sure to succeed, so waiting for it is the only thing that can block the
// buttons; the two run lengths end on either side of the moment it is ready.
TEST(LevelScreensScenario, AnUnaffordableUpgradeIsBlockedUntilAnAdHasLoadedThenOffersIt) {
    // The ad manager starts the SDK as the game starts (0.2 s); a load of 4 s makes the first ad ready near 4.2 s,
    // well after the scene has woken, about a second in.
    for (const auto& [seconds, offered] : {std::pair{"3.2", false}, std::pair{"5.5", true}}) {
        SCOPED_TRACE(seconds);
        EvorunTest::TempDirectory dir;
        Outcome run = RunEvorun(
            {"--headless", "--seconds", seconds, "--ads", "fill=1,load=4", "--dump-scene", "s.json"}, dir.Path());
        ASSERT_EQ(run.status, 0) << run.output;
        const json dump = ReadJson(dir / "s.json");
        for (const char* button : {HealthButton, DamageButton}) {
            // The two layers must be opposites: a button that shows both, or neither, fails one of
            // these checks.
            EXPECT_EQ(Shown(dump, std::string(button) + "/Block Layer"), !offered) << button;
            EXPECT_EQ(Shown(dump, std::string(button) + "/Ad Panel"), offered) << button;
        }
    }
}

TEST(LevelScreensScenario, BothScreensKeepInsideTheSafeArea) {
    EvorunTest::TempDirectory dir;
    Write(dir / "tap.txt", "at 1.5 tap 540 800\n");
    // The start screen is dumped before the tap, the play screen (fitted when it first opens) after it.
    for (const auto& [seconds, screen] : {std::pair{"1.2", StartScreen}, std::pair{"3", PlayScreen}}) {
        // Both runs get the same input file, and the length alone picks the screen: the run of 1.2
        // s is over before the tap at 1.5 s.
        Outcome run = RunEvorun({"--headless", "--seconds", seconds, "--safe-area", "0,96,1080,1728", "--input",
                                 "tap.txt", "--dump-scene", "s.json"},
                                dir.Path());
        ASSERT_EQ(run.status, 0) << run.output;
        const json dump = ReadJson(dir / "s.json");
        ASSERT_TRUE(Shown(dump, screen));
        const json& fields = AppTest::DumpedObject(dump, std::string(screen) + "/Safe Area")["components"][0]["fields"];
        // Anchors are fractions of the 1920 high screen. The area begins at 96, which is 0.05, and
        // ends at 96 + 1728 = 1824, which is 0.95.
        EXPECT_NEAR(fields["_anchorMin"]["y"].get<double>(), 96.0 / 1920.0, 1e-4) << screen;
        EXPECT_NEAR(fields["_anchorMax"]["y"].get<double>(), 1824.0 / 1920.0, 1e-4) << screen;
    }
}

TEST(LevelScreensScenario, TheFirstTouchOnTheDragPanelClosesTheStartScreenAndOpensThePlayScreen) {
    EvorunTest::TempDirectory dir;
    // The first tap should start the level; the second falls into the running level and must
    // change nothing.
    Write(dir / "tap.txt", "at 1.5 tap 540 800\nat 2.5 tap 540 800\n");
    Outcome run = RunEvorun(
        {"--headless", "--seconds", "4", "--input", "tap.txt", "--report", "r.json", "--dump-scene", "s.json"},
        dir.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("----"), std::string::npos) << "no collect-elements tutorial in the shipped levels";
    const json report = ReadJson(dir / "r.json");
    const json dump = ReadJson(dir / "s.json");
    EXPECT_EQ(report["gameStates"], json({"Prestart", "Play"})) << "the second tap launches nothing";
    EXPECT_FALSE(Shown(dump, StartScreen));
    EXPECT_TRUE(Shown(dump, PlayScreen));
    EXPECT_EQ(TextAt(dump, std::string(PlayScreen) + "/Safe Area/Level Number"), "关卡 1");
    EXPECT_EQ(IconSprites(dump, PlayScreen), json({"sprites/elements/fire_icon.asset.json"}));
    // From the first tap at 1.5 s to the end at 4 s is about 2.5 s. A timer started by the second
    // tap at 2.5 s would show only about 1.5 and fail.
    EXPECT_GT(report["player"]["levelTime"].get<double>(), 2.0) << "the level timer started with the press";
}

// 40 coins do not cover the price of 100, so an ad is the only way to the upgrade, and the cases
// differ only in what the ad network does.
TEST(LevelScreensScenario, WithTooFewCoinsTheUpgradeIsOfferedForAnAdThatBuysItWhenItPaysOut) {
    struct Case {
        std::string ads;
        int healthLevel; // as stored: the shown level minus one
        int displayed;
    };
    // An ad that pays out raises the level, one that is closed without a reward is displayed but
    // buys nothing, and with fill=0 there is no ad to display, so the tap has no effect.
    const Case cases[] = {{"fill=1,outcome=reward", 1, 1}, {"fill=1,outcome=hidden", 0, 1}, {"fill=0", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ads);
        EvorunTest::TempDirectory dir;
        // The health button sits left of the middle, near the bottom of the portrait screen.
        Write(dir / "tap.txt", "at 2 tap 330 300\n");
        Outcome run = RunEvorun({"--headless", "--seconds", "5", "--pref", "Coins=i:40", "--ads", c.ads, "--input",
                                 "tap.txt", "--report", "r.json", "--dump-scene", "s.json"},
                                dir.Path());
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
        const json report = ReadJson(dir / "r.json");
        const json dump = ReadJson(dir / "s.json");
        EXPECT_EQ(report["gameStates"], json({"Prestart"})) << "a tap on an upgrade does not start the level";
        EXPECT_EQ(Setting(report, "HealthModificationLevel"), c.healthLevel);
        EXPECT_EQ(Setting(report, "Coins"), 40) << "the ad pays, not the coins";
        // The other upgrade must stay as it was: the reward belongs to the button that was tapped.
        EXPECT_EQ(Setting(report, "DamageModificationLevel"), 0);
        EXPECT_EQ(Count(report["ads"], "AdDisplayed"), c.displayed);
        // One reward buys one level, so the stored level doubles as the expected number of
        // rewards: 1 in the first case, 0 in the others.
        EXPECT_EQ(Count(report["ads"], "AdReceivedReward"), c.healthLevel);
        // Every ad displayed must also have been closed by the end of the run, whether it paid or
        // not.
        EXPECT_EQ(Count(report["ads"], "AdHidden"), c.displayed);
        EXPECT_EQ(TextAt(dump, std::string(HealthButton) + "/Level"), c.healthLevel ? "等级 2" : "等级 1");
        EXPECT_EQ(Shown(dump, std::string(HealthButton) + "/Ad Panel"), c.displayed == 1)
            << "a new ad is loaded for the next offer";
        // Only the case without any ad ends blocked; after a displayed ad the button has to be on
        // offer again, even if that ad paid nothing.
        EXPECT_EQ(Shown(dump, std::string(HealthButton) + "/Block Layer"), c.displayed == 0);
    }
}

} // namespace
