// The track objects as a new user meets them: scripted runs through the real program on the test level that
// holds one of every track object: the pickups and shooters first, then each lethal obstacle on the right half
// of the road.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_evorun.h"
#include "support/temp_directory.h"

namespace {

using AppTest::Outcome;
using AppTest::ReadJson;
using AppTest::RunEvorun;

/// Seconds from the play press to a track distance at the creature's run speed.
constexpr double PressAt = 1.5, RunSpeed = 5.0;

/// A copy of the shipped resources whose first level is the track objects' test level.
std::filesystem::path TestResources(const std::filesystem::path& dir) {
    return AppTest::ResourcesWithFirstLevel(dir, "templates/levels/level_track_objects.template.json");
}

/// Press at the right edge and drag to the left edge: the creature keeps to the left half, clear of everything.
/// With `rightAtDistance`, two full drags to the right, about 14 units before that track distance, take it to the
/// right half.
std::string Script(double rightAtDistance = -1.0) {
    std::ostringstream s;
    s << "at 1.5 down 1070 800\nat 1.6 drag 5 800 over 0.3\n";
    if (rightAtDistance > 0.0) {
        const double t = PressAt + (rightAtDistance - 14.0) / RunSpeed;
        s.setf(std::ios::fixed);
        s.precision(1);
        s << "at " << t << " up\nat " << t + 0.1 << " down 5 800\nat " << t + 0.2 << " drag 1075 800 over 0.2\n"
          << "at " << t + 0.5 << " up\nat " << t + 0.6 << " down 5 800\nat " << t + 0.7 << " drag 1075 800 over 0.2\n";
    }
    return s.str();
}

nlohmann::json RunScript(const std::string& script, double seconds) {
    EvorunTest::TempDirectory dir;
    const std::filesystem::path resources = TestResources(dir.Path());
    std::ofstream(dir / "steer.txt") << script;
    Outcome run = RunEvorun({"--headless", "--resources", resources.string(), "--seconds", std::to_string(seconds),
                             "--input", "steer.txt", "--report", "r.json"},
                            dir.Path());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    return ReadJson(dir / "r.json");
}

TEST(TrackObjectsScenario, EachLethalObstacleHitEndsTheRunWithItsReason) {
    struct Case {
        const char* obstacle;
        /// Where the creature turns to the right half, and where the obstacle stands (track distances).
        double steerAt, placedAt;
        const char* reason;
    };
    // The rocket flies towards the creature and meets it about thirty units before its place, past the rock.
    const Case cases[] = {{"spikes", 120, 120, "Spikes"},      {"saw", 145, 145, "Rock"},
                          {"rock", 170, 170, "Rock"},          {"rocket", 180, 240, "Rocket"},
                          {"death trigger", 250, 250, "Fall"}, {"meteorites", 265, 265, "Metheorit"}};
    for (const Case& c : cases) {
        const nlohmann::json report = RunScript(Script(c.steerAt), PressAt + c.placedAt / RunSpeed + 4.0);
        ASSERT_GE(report["gameStates"].size(), 3u) << c.obstacle << ": " << report["player"].dump();
        EXPECT_EQ(report["gameStates"][2], "Lose") << c.obstacle;
        ASSERT_FALSE(report["loseReasons"].empty()) << c.obstacle;
        EXPECT_EQ(report["loseReasons"][0], c.reason) << c.obstacle;
        EXPECT_FALSE(report["player"]["motionRunning"].get<bool>()) << c.obstacle;
        EXPECT_GT(report["player"]["trackDistance"].get<double>(), c.steerAt - 4.0) << c.obstacle;
        EXPECT_LT(report["player"]["trackDistance"].get<double>(), c.placedAt + 1.0) << c.obstacle;
    }
}

TEST(TrackObjectsScenario, AThreeTimesGateWithTheLevelsElementAddsThreeEntriesInOneContact) {
    // The gate stands 25 units in, on the left half; nothing else is reached by then.
    const nlohmann::json report = RunScript(Script(), PressAt + 30.0 / RunSpeed);
    EXPECT_EQ(report["player"]["evolutionWindow"], nlohmann::json({"Fire", "Fire", "Fire"}));
    EXPECT_TRUE(report["loseReasons"].empty());
}

TEST(TrackObjectsScenario, ARunSteeredClearOfEveryObstacleWalksFromTheNormalizerIntoTheFinish) {
    // The refill offer holds the battle for its five seconds before the loss.
    const nlohmann::json report = RunScript(Script(), 82.0);
    // Past the finish the boss, left untapped, wins the battle: no obstacle ended the run.
    EXPECT_EQ(report["gameStates"], nlohmann::json({"Prestart", "Play", "Prefinish", "Finish", "Lose"}));
    EXPECT_EQ(report["loseReasons"], nlohmann::json({"Boss"}));
    EXPECT_TRUE(report["player"]["finishReached"].get<bool>());
    // The normalizer's walk ends on its destination, on the centre line.
    EXPECT_NEAR(report["player"]["position"][0].get<double>(), 0.0, 0.01);
}

} // namespace
