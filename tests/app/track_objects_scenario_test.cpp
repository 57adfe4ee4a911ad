// The track objects as a new user meets them: scripted runs through the real program on the test level that
// holds one of every track object: the pickups and shooters first, then each lethal obstacle on the right half
// of the road.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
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

/// Seconds from the play press to a track distance at the creature's run speed.
constexpr double PressAt = 1.5, RunSpeed = 5.0;

/// Replaces every `from` in the file with `to`; there must be one at least.
void Replace(const std::filesystem::path& file, const std::string& from, const std::string& to) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    std::string json = text.str();
    ASSERT_NE(json.find(from), std::string::npos) << file;
    for (std::size_t at = json.find(from); at != std::string::npos; at = json.find(from, at + to.size()))
        json.replace(at, from.size(), to);
    std::ofstream(file) << json;
}

/// A copy of the shipped resources whose first level is the track objects' test level; with `deadlyGun`, its
/// machine gun fires deadly bullets.
std::filesystem::path TestResources(const std::filesystem::path& dir, bool deadlyGun = false) {
    const std::filesystem::path copy =
        AppTest::ResourcesWithFirstLevel(dir, "templates/levels/level_track_objects.template.json");
    if (deadlyGun)
        Replace(copy / "templates" / "levels" / "level_track_objects.template.json",
                "templates/track/gun_mashine_bullet.template.json",
                "templates/track/gun_mashine_bullet_deadly.template.json");
    return copy;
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

nlohmann::json RunScript(const std::string& script, double seconds, bool deadlyGun = false) {
    EvorunTest::TempDirectory dir;
    const std::filesystem::path resources = TestResources(dir.Path(), deadlyGun);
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
        /// How the level's "level_finish" names it.
        const char* reported;
    };
    // The rocket flies towards the creature and meets it about thirty units before its place, past the rock.
    const Case cases[] = {
        {"spikes", 120, 120, "Spikes", "spikes"},    {"saw", 145, 145, "Rock", "rock"},
        {"rock", 170, 170, "Rock", "rock"},          {"rocket", 180, 240, "Rocket", "rocket"},
        {"death trigger", 250, 250, "Fall", "fall"}, {"meteorites", 265, 265, "Metheorit", "metheorit"}};
    for (const Case& c : cases) {
        const nlohmann::json report = RunScript(Script(c.steerAt), PressAt + c.placedAt / RunSpeed + 4.0);
        ASSERT_GE(report["gameStates"].size(), 3u) << c.obstacle << ": " << report["player"].dump();
        EXPECT_EQ(report["gameStates"][2], "Lose") << c.obstacle;
        ASSERT_FALSE(report["loseReasons"].empty()) << c.obstacle;
        EXPECT_EQ(report["loseReasons"][0], c.reason) << c.obstacle;
        std::vector<nlohmann::json> finishes;
        for (const nlohmann::json& e : report["analytics"])
            if (e["event"] == "level_finish")
                finishes.push_back(e["parameters"]["result"]);
        EXPECT_EQ(finishes, std::vector<nlohmann::json>{nlohmann::json({{"lose", c.reported}})}) << c.obstacle;
        EXPECT_FALSE(report["player"]["motionRunning"].get<bool>()) << c.obstacle;
        EXPECT_GT(report["player"]["trackDistance"].get<double>(), c.steerAt - 4.0) << c.obstacle;
        EXPECT_LT(report["player"]["trackDistance"].get<double>(), c.placedAt + 1.0) << c.obstacle;
    }
}

TEST(TrackObjectsScenario, AMachineGunFiringDeadlyBulletsEndsARunThatDodgesEverythingElse) {
    // The gun stands 92 units in, off the road on the right, and opens fire from 30 units away; its deadly rounds
    // are fast enough to meet the creature on the far side of the road.
    const nlohmann::json report = RunScript(Script(), PressAt + 95.0 / RunSpeed, true);
    ASSERT_GE(report["gameStates"].size(), 3u) << report["player"].dump();
    EXPECT_EQ(report["gameStates"][2], "Lose");
    // Several rounds reach the creature, but one death is one loss.
    EXPECT_EQ(report["loseReasons"], nlohmann::json({"Rocket"}));
    EXPECT_GT(report["player"]["trackDistance"].get<double>(), 92.0 - 30.0);
    EXPECT_LT(report["player"]["trackDistance"].get<double>(), 92.0);
}

TEST(TrackObjectsScenario, TakingTheDynamiteShakesTheRunCameraByTheExplosionProfile) {
    // The dynamite lies 35 units in on the right half: a drag to the right from the start takes it at 8.5 s.
    EvorunTest::TempDirectory dir;
    const std::filesystem::path resources = TestResources(dir.Path());
    std::ofstream(dir / "steer.txt") << "at 1.5 down 5 800\nat 1.6 drag 1075 800 over 0.3\n";
    Outcome run = RunEvorun({"--headless", "--skip-tutorials", "--resources", resources.string(), "--seconds", "9.5",
                             "--input", "steer.txt", "--dump-scene", "scene.json"},
                            dir.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json* shaker = nullptr;
    bool dynamiteLeft = false;
    const nlohmann::json dump = ReadJson(dir / "scene.json");
    for (const auto& scene : dump["scenes"])
        for (const auto& object : scene["objects"])
            for (const auto& component : object["components"]) {
                if (component["type"] == "Core::Feedback::GameplayCameraShaker")
                    shaker = &component["fields"];
                dynamiteLeft = dynamiteLeft || component["type"] == "Core::TrackObjects::Dynamite";
            }
    EXPECT_FALSE(dynamiteLeft) << "taken";
    ASSERT_NE(shaker, nullptr);
    EXPECT_EQ((*shaker)["_shakeProfile"], nlohmann::json({{"asset", "data/shakes/explosion.asset.json"}}));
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

TEST(TrackObjectsScenario, PlayMarksTheRoadsElementsOfTheLevelRightAndLeavesTheOthersWrong) {
    // The first level counts fire as right; its road also holds waters. The play press comes at 1.5 s.
    struct Case {
        const char* seconds;
        bool played;
    };
    for (const Case c : {Case{"1.4", false}, Case{"2", true}}) {
        EvorunTest::TempDirectory dir;
        std::ofstream(dir / "steer.txt") << "at 1.5 tap 540 800\n";
        const Outcome run = RunEvorun(
            {"--headless", "--seconds", c.seconds, "--input", "steer.txt", "--dump-scene", "s.json"}, dir.Path());
        ASSERT_EQ(run.status, 0) << run.output;
        std::map<std::string, std::set<bool>> wrongByElement;
        const nlohmann::json dump = ReadJson(dir / "s.json");
        for (const nlohmann::json& object : dump["scenes"][0]["objects"]) {
            const std::string path = object["path"];
            // "Level 1/Elements/Element Fire 2": the element's name, then its number.
            const std::size_t at = path.find("/Elements/Element ");
            if (at == std::string::npos)
                continue;
            const std::string name = path.substr(at + 18, path.find(' ', at + 18) - at - 18);
            for (const nlohmann::json& component : object["components"])
                if (component["type"] == "Core::TrackObjects::WrongElement")
                    wrongByElement[name].insert(component["fields"]["_isWrong"].get<bool>());
        }
        ASSERT_EQ(wrongByElement.count("Fire"), 1u) << c.seconds;
        ASSERT_EQ(wrongByElement.count("Water"), 1u) << c.seconds;
        EXPECT_EQ(wrongByElement["Fire"], std::set<bool>{!c.played}) << c.seconds;
        EXPECT_EQ(wrongByElement["Water"], std::set<bool>{true}) << c.seconds;
    }
}

} // namespace
