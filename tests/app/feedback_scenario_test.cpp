// What a new player meets on the first level besides the run itself: the collect-elements tutorial's stop, and the
// haptics and sounds of a run that picks elements and is lost to the boss, with vibration on and off.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_evorun.h"
#include "support/temp_directory.h"

namespace {

using AppTest::Outcome;
using AppTest::ReadJson;

/// The creature's track distance at each traced frame.
std::vector<double> Distances(const nlohmann::json& report) {
    std::vector<double> distances;
    // Samples keep the report's order, so an index in the result is a sample number; the test
    // below picks its moments of the run by index.
    for (const auto& sample : report["playerTrace"])
        distances.push_back(sample["trackDistance"].get<double>());
    return distances;
}

// Two runs in folders of their own, so the second cannot pick up files of the first: one without
// input, to show that nothing moves by itself, and one with two taps, the first to start running
// and the second to leave the tutorial.
TEST(FeedbackScenario, AFreshInstallStandsAtTheStartThenTheTutorialStopsTheCreatureUntilATap) {
    EvorunTest::TempDirectory idle;
    const Outcome waiting = AppTest::RunEvorunWithTutorials(
        {"--headless", "--seconds", "4", "--report", "r.json", "--trace-player", "60"}, idle.Path());
    ASSERT_EQ(waiting.status, 0) << waiting.output;
    EXPECT_NE(waiting.output.find("Finger Hint/Caption: 滑动开始"), std::string::npos) << "the hand asks for a swipe";
    EXPECT_EQ(waiting.output.find("Tutorial:"), std::string::npos) << "nothing starts without a touch";
    // Compared with exactly zero, since an untouched creature may not creep even a little.
    for (double d : Distances(ReadJson(idle / "r.json")))
        EXPECT_EQ(d, 0.0);

    EvorunTest::TempDirectory played;
    // The first tap must come early enough for the tutorial to open before the second; the sample
    // numbers checked below depend on both times.
    std::ofstream(played / "taps.txt") << "at 1.5 tap 540 800\nat 4.5 tap 540 800\n";
    const Outcome run = AppTest::RunEvorunWithTutorials(
        {"--headless", "--seconds", "6", "--input", "taps.txt", "--report", "r.json", "--trace-player", "30"},
        played.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    const std::size_t stop = run.output.find("Tutorial: collect elements");
    const std::size_t resume = run.output.find("Tutorial: run on");
    // Both texts must be found before their places are compared: npos is the largest size_t, so a
    // missing "run on" would still count as later than the stop.
    ASSERT_NE(stop, std::string::npos) << run.output;
    ASSERT_NE(resume, std::string::npos) << run.output;
    EXPECT_LT(stop, resume);
    // Traced every half second from the first tap at 1.5 s: running, standing from 2 s until the tap at 4.5 s, on.
    const std::vector<double> d = Distances(ReadJson(played / "r.json"));
    // The count is asserted first because the indices below reach 9. Sample i lies near 1.5 + i *
    // 0.5 s, so d[2] is about 2.5 s, d[6] about 4.5 s and d[9] about 6 s.
    ASSERT_EQ(d.size(), 10u);
    EXPECT_GT(d[1], d[0]) << "it ran after the first tap";
    EXPECT_EQ(d[2], d[6]) << "it stood while the tutorial showed";
    EXPECT_GT(d[9], d[7]) << "the second tap let it run on";
}

// The same scripted run is played twice and differs only in the vibration setting, so a change in
// the haptics can come from that setting alone.
TEST(FeedbackScenario, ARunLostToTheBossReportsItsHapticsAndSoundsAndNoHapticWithVibrationOff) {
    for (bool vibration : {true, false}) {
        SCOPED_TRACE(vibration ? "vibration on" : "vibration off");
        EvorunTest::TempDirectory dir;
        std::ofstream(dir / "input.txt") << AppTest::SteerThroughTheFires;
        std::vector<std::string> args{"--headless", "--seconds", "75", "--input", "input.txt", "--report", "r.json"};
        // With vibration on no setting is passed, so that pass also relies on vibration being
        // allowed by default.
        if (!vibration)
            args.insert(args.end(), {"--pref", "VibrationAllowed=i:0"});
        const Outcome run = AppTest::RunEvorun(args, dir.Path());
        ASSERT_EQ(run.status, 0) << run.output;
        const nlohmann::json report = ReadJson(dir / "r.json");
        // The haptics expected below belong to a level lost once, to the boss. Any other ending
        // stops the test here, before their counts could mislead.
        ASSERT_EQ(report["loseReasons"], nlohmann::json({"Boss"}));

        std::vector<std::string> haptics;
        for (const auto& h : report["haptics"])
            haptics.push_back(h["type"]);
        auto count = [&](const std::string& type) { return std::count(haptics.begin(), haptics.end(), type); };
        if (vibration) {
            EXPECT_GE(count("LightImpact"), 4) << "a right pick";
            EXPECT_GE(count("HeavyImpact"), 1) << "the boss's blows";
            // Searching from the back gives the last blow, and the range from rbegin to it holds
            // just what came later. For Light, Heavy, Heavy, Failure that range is Failure alone;
            // with Failure before the last Heavy it would not be found, and find would return
            // lastBlow.
            const auto lastBlow = std::find(haptics.rbegin(), haptics.rend(), "HeavyImpact");
            EXPECT_NE(std::find(haptics.rbegin(), lastBlow, "Failure"), lastBlow) << "the lost level, after the blows";
        } else {
            EXPECT_TRUE(haptics.empty()) << report["haptics"].dump();
        }

        std::vector<std::string> sounds;
        for (const auto& s : report["sounds"])
            sounds.push_back(s["clip"]);
        // Checked in both passes, outside the branch on vibration: turning haptics off must leave
        // the sounds alone.
        EXPECT_GE(std::count(sounds.begin(), sounds.end(), "true_element.asset.json"), 4);
        EXPECT_GE(std::count(sounds.begin(), sounds.end(), "wrong_element.asset.json"), 1);
    }
}

TEST(FeedbackScenario, AnEquippedMachineGunLoopsItsSoundInTheBattleAndTheWinPlaysTheConfetti) {
    EvorunTest::TempDirectory dir;
    std::ofstream script(dir / "input.txt");
    script << AppTest::SteerThroughTheFires;
    // 150 taps, 0.2 s apart, run from 10.0 s to 39.8 s, so they last until just before the 40 s
    // run ends.
    for (int i = 0; i < 150; ++i) // taps from 10 s on, through the battle
        script << "at " << 10.0 + i * 0.2 << " tap 540 960\n";
    // Closing writes out the buffered lines; the program is another process and would otherwise
    // read a script cut short.
    script.close();
    const Outcome run = AppTest::RunEvorun({"--headless", "--seconds", "40", "--input", "input.txt", "--report",
                                            "r.json", "--pref", "Weapon0=i:2", "--pref", "Weapon1=i:3"},
                                           dir.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json report = ReadJson(dir / "r.json");
    ASSERT_EQ(report["gameStates"].back(), "Win");
    // -1 stands for a sound that was not heard. Each match overwrites the frame, so the last start
    // of each sound is what gets compared.
    int gunFrame = -1, confettiFrame = -1;
    for (const auto& s : report["sounds"]) {
        if (s["clip"] == "weapon_machine_gun_loop.asset.json") {
            EXPECT_TRUE(s["loop"].get<bool>());
            gunFrame = s["frame"];
        }
        if (s["clip"] == "confetti.asset.json")
            confettiFrame = s["frame"];
    }
    EXPECT_GT(gunFrame, 0) << report["sounds"].dump();
    EXPECT_GT(confettiFrame, gunFrame) << "the win comes after the fight";
}

} // namespace
