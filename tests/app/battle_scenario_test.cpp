// The boss battle as a new user meets it: the first level steered through its right elements, then the arena, with
// taps or without.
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

using AppTest::SteerThroughTheFires;
using AppTest::Taps;

/// `ads` is the simulated ad network (`--ads`); empty for the default one, which fills every request.
nlohmann::json PlayTheFirstLevel(const std::string& script, EvorunTest::TempDirectory& dir,
                                 const std::string& ads = {}) {
    std::ofstream(dir / "input.txt") << script;
    std::vector<std::string> args{"--headless", "--seconds", "75",           "--input", "input.txt",
                                  "--report",   "r.json",    "--dump-scene", "s.json"};
    if (!ads.empty())
        args.insert(args.end(), {"--ads", ads});
    Outcome run = RunEvorun(args, dir.Path());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    return ReadJson(dir / "r.json");
}

TEST(BattleScenario, SteadyTapsInTheArenaFellTheBossAndWinTheLevel) {
    EvorunTest::TempDirectory dir;
    // The taps begin on the track (where they only press the drag area) and go on through the battle.
    const nlohmann::json report = PlayTheFirstLevel(std::string(SteerThroughTheFires) + Taps(10.0, 70.0), dir);
    EXPECT_EQ(report["gameStates"], nlohmann::json({"Prestart", "Play", "Prefinish", "Finish", "Win"}));
    // A full window makes the creature run faster (the fire's bonus run), which brings the water on the left into
    // this steering's right swipe: four fires stay in the window.
    EXPECT_GE(report["player"]["evolutionProgress"].get<double>(), 0.8) << "the fires picked, at most one water";
    const nlohmann::json& battle = report["battle"];
    ASSERT_TRUE(battle.is_object()) << report.dump(2);
    EXPECT_LE(battle["enemyHp"].get<int>(), 0);
    EXPECT_GT(battle["playerHp"].get<int>(), 0);
    EXPECT_FALSE(battle["fighting"].get<bool>());
    int finishes = 0;
    for (const auto& event : report["analytics"])
        finishes += event["event"] == "level_finish" ? 1 : 0;
    EXPECT_EQ(finishes, 1) << report["analytics"].dump(2);

    // The battle drove the animator of the creature's model: the run gave way to the stance the strikes return to.
    const nlohmann::json dump = ReadJson(dir / "s.json");
    std::string state;
    for (const auto& object : dump["scenes"][0]["objects"])
        if (object["path"] == "Level 1/Player/Model Pivot/Model")
            for (const auto& component : object["components"])
                if (component["type"] == "Engine::Animator")
                    state = component["playing"]["state"];
    EXPECT_EQ(state, "Stance");
}

TEST(BattleScenario, WithoutTapsTheBossWinsAndTheLevelIsLostToIt) {
    EvorunTest::TempDirectory dir;
    const nlohmann::json report = PlayTheFirstLevel(SteerThroughTheFires, dir, "fill=0");
    EXPECT_EQ(report["gameStates"], nlohmann::json({"Prestart", "Play", "Prefinish", "Finish", "Lose"}));
    EXPECT_EQ(report["loseReasons"], nlohmann::json({"Boss"}));
    const nlohmann::json& battle = report["battle"];
    EXPECT_EQ(battle["enemyHp"], battle["enemyMaxHp"]);
    EXPECT_LE(battle["playerHp"].get<int>(), 0);
    EXPECT_FALSE(battle["refillOffered"].get<bool>()) << "no rewarded advertisement is loaded";
}

} // namespace
