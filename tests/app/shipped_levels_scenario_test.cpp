// Every level of the shipped sequence played by the autoplay bot from a fresh install: it is won.
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_evorun.h"
#include "support/temp_directory.h"

namespace {

/// Entries of the shipped levels sequence.
int ShippedLevels() {
    // The count is read while the parameterized tests are being registered, so a missing or
    // malformed sequence file throws before a single level is played.
    std::ifstream in(std::string(EVORUN_SOURCE_DIR) + "/resources/data/levels_sequence.asset.json");
    return static_cast<int>(nlohmann::json::parse(in)["fields"]["Levels"].size());
}

class ShippedLevelsScenario : public testing::TestWithParam<int> {};

TEST_P(ShippedLevelsScenario, TheAutoplayBotWinsTheLevelOnAFreshInstall) {
    // Zero-based index into the sequence, passed as the saved `LevelNumber`, while test names and
    // messages add one: position 4 runs with `LevelNumber=i:4` and shows up as Level5.
    const int position = GetParam();
    EvorunTest::TempDirectory dir;
    AppTest::Outcome run = AppTest::RunEvorun({"--headless", "--autoplay", "--seed", "1", "--seconds", "150", "--pref",
                                               "LevelNumber=i:" + std::to_string(position), "--report", "r.json"},
                                              dir.Path());
    // Stops here on a failed run, because the report read next may not have been written.
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json report = AppTest::ReadJson(dir / "r.json");
    std::string states;
    for (const auto& s : report["gameStates"])
        states += s.get<std::string>() + " ";
    // The win has to come within the 150 seconds given; otherwise the message shows the states
    // passed through and the reasons for losing.
    EXPECT_NE(states.find("Finish Win"), std::string::npos)
        << "level " << position + 1 << ": " << states << report["loseReasons"].dump();
}

INSTANTIATE_TEST_SUITE_P(Sequence, ShippedLevelsScenario, testing::Range(0, ShippedLevels()),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param + 1);
                         });

} // namespace
