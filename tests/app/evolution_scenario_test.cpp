// The creature evolves as a new user sees it: a scripted run through the first level's elements, the progress,
// health and damage in the report, and the evolution bar's fill in the scene dump.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_evorun.h"
#include "support/temp_directory.h"

namespace {

using nlohmann::json;

// Level 1 counts fire as right. On its road: three fires in the middle, then a water in the middle with a fire
// two units to its left, a fire on the left, and later a water on the left beside a fire on the right.
const char* const Steering = AppTest::FirstLevelSteering;

struct Stop {
    const char* seconds;
    double progress;
    int entries;
    int health;
    int damage;
};

TEST(EvolutionScenario, RightFiresFillTheWindowAndTheWaterOnTheLeftTakesOneEntryBack) {
    // The shipped upgrade table gives health 100 and damage 10 on a fresh install.
    const Stop stops[] = {{"2", 0.0, 0, 100, 10},
                          {"5", 0.6, 3, 200, 20},
                          {"6", 0.8, 4, 300, 30},
                          {"8", 1.0, 5, 400, 40},
                          {"10", 0.8, 4, 300, 30}};
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.seconds);
        EvorunTest::TempDirectory dir;
        std::ofstream(dir / "steer.txt") << Steering;
        const AppTest::Outcome run = AppTest::RunEvorun({"--headless", "--seconds", stop.seconds, "--input",
                                                         "steer.txt", "--report", "r.json", "--dump-scene", "s.json"},
                                                        dir.Path());
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
        const json player = AppTest::ReadJson(dir / "r.json")["player"];
        EXPECT_NEAR(player["evolutionProgress"].get<double>(), stop.progress, 1e-6);
        EXPECT_EQ(player["evolutionWindow"], json(std::vector<std::string>(stop.entries, "Fire")));
        EXPECT_EQ(player["health"], stop.health);
        EXPECT_EQ(player["damage"], stop.damage);

        // The bar has eased to the progress (its fill time is well under a second).
        double fill = -1.0;
        const json dump = AppTest::ReadJson(dir / "s.json");
        for (const json& object : dump["scenes"][0]["objects"])
            if (object["path"] == "Game UI/Game Canvas/Evolution Bar/Track/Fill")
                for (const json& component : object["components"])
                    if (component["type"] == "Engine::Image")
                        fill = component["fields"]["_fillAmount"];
        EXPECT_NEAR(fill, stop.progress, 1e-6);
    }
}

TEST(EvolutionScenario, APickedElementLeavesTheRoadAndOneSteeredAroundStays) {
    EvorunTest::TempDirectory dir;
    std::ofstream(dir / "steer.txt") << Steering;
    const AppTest::Outcome run = AppTest::RunEvorun(
        {"--headless", "--seconds", "10", "--input", "steer.txt", "--dump-scene", "s.json"}, dir.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> left;
    const json dump = AppTest::ReadJson(dir / "s.json");
    for (const json& object : dump["scenes"][0]["objects"]) {
        const std::string path = object["path"];
        if (path.rfind("Level 1/Elements/", 0) == 0 && path.find('/', 17) == std::string::npos)
            left.push_back(path.substr(17));
    }
    EXPECT_EQ(left, (std::vector<std::string>{"Element Water 4", "Element Fire 8"}));
}

TEST(EvolutionScenario, BoughtUpgradesRaiseTheBaseThatTheEvolutionMultiplies) {
    EvorunTest::TempDirectory dir;
    std::ofstream(dir / "steer.txt") << Steering;
    const AppTest::Outcome run =
        AppTest::RunEvorun({"--headless", "--seconds", "8", "--input", "steer.txt", "--report", "r.json", "--pref",
                            "HealthModificationLevel=i:2", "--pref", "DamageModificationLevel=i:3"},
                           dir.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    const json player = AppTest::ReadJson(dir / "r.json")["player"];
    EXPECT_EQ(player["health"], 4 * 130);
    EXPECT_EQ(player["damage"], 4 * 17);
}

} // namespace
