// The developer's tools through the program: only with --dev, the level panel typed into, the F shortcut, and the ad
// manager's reloads on a network without fill.
#include <filesystem>
#include <fstream>
#include <regex>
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

// Binary mode keeps the line ends as written on every platform, and the file is closed before the
// program reads it.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Compares full paths in all dumped scenes. An object counts as present even when it is inactive,
// because only its path is looked at.
bool HasObject(const nlohmann::json& dump, const std::string& path) {
    for (const auto& scene : dump["scenes"])
        for (const auto& o : scene["objects"])
            if (o["path"] == path)
                return true;
    return false;
}

// The hidden trigger in the top-left corner pressed twice opens the panel; then the level field, "7", Load.
constexpr const char* TypeSevenIntoTheLevelPanel = "at 2 tap 60 1860\n"
                                                   "at 2.2 tap 60 1860\n"
                                                   "at 2.5 tap 540 1310\n"
                                                   "at 2.7 type 7\n"
                                                   "at 2.9 tap 340 990\n";

TEST(DeveloperToolsScenario, TheLevelPanelLoadsTheTypedLevelOnlyWithTheDeveloperSwitch) {
    // The same taps are played with and without the switch, so any difference in the outcome comes
    // from the switch alone.
    for (const bool dev : {true, false}) {
        SCOPED_TRACE(dev);
        // Made anew for each pass, so the second can't read the first one's report, dump or saved
        // progress.
        EvorunTest::TempDirectory dir;
        Write(dir / "panel.txt", TypeSevenIntoTheLevelPanel);
        std::vector<std::string> args{"--headless", "--input", "panel.txt",    "--seconds", "5",
                                      "--report",   "r.json",  "--dump-scene", "s.json"};
        if (dev)
            args.push_back("--dev");
        Outcome run = RunEvorun(args, dir.Path());
        // Stops the whole test, not just this pass: without a successful run the files read below
        // may not exist.
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
        const nlohmann::json report = ReadJson(dir / "r.json");
        EXPECT_EQ(report["developerTools"], dev);
        EXPECT_EQ(HasObject(ReadJson(dir / "s.json"), "Developer Tools"), dev);
        // Without the switch the taps reach the game underneath, and nothing is typed anywhere.
        const bool loadedSeven =
            run.output.find("Level Start Screen/Safe Area/Level Number: 关卡 7") != std::string::npos;
        EXPECT_EQ(loadedSeven, dev) << run.output;
    }
}

TEST(DeveloperToolsScenario, TheFKeySkipsToTheNextLevelWithTheDeveloperSwitch) {
    EvorunTest::TempDirectory dir;
    // The key comes at 2 s and the run ends at 3 s, which leaves one second for the next level's
    // number to be logged.
    Write(dir / "skip.txt", "at 2 key f\n");
    Outcome run = RunEvorun({"--headless", "--dev", "--input", "skip.txt", "--seconds", "3"}, dir.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Level Number: 关卡 2"), std::string::npos) << run.output;
}

TEST(DeveloperToolsScenario, WithoutFillTheAdManagerReloadsAfterTwoFourEightUpToSixtyFourSeconds) {
    EvorunTest::TempDirectory dir;
    Outcome run = RunEvorun({"--headless", "--ads", "fill=0", "--seconds", "180"}, dir.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    // The parentheses around "No fill" are escaped to match literally; the only capture group is
    // the delay in seconds.
    const std::regex line("AdService: rewarded ad failed to load \\(No fill\\); reloading in (\\d+) s");
    std::vector<int> delays;
    // The iterators refer to both the output and the regex, so neither may be a temporary. A
    // default-constructed iterator marks the end.
    for (auto it = std::sregex_iterator(run.output.begin(), run.output.end(), line); it != std::sregex_iterator(); ++it)
        delays.push_back(std::stoi((*it)[1]));
    // The first six delays add up to 126 s, so the seventh failure still falls within the 180 s.
    // Its own 64 s wait ends at 190 s or later, so no eighth is logged. Comparing the whole list
    // also catches an extra or a missing reload.
    EXPECT_EQ(delays, (std::vector<int>{2, 4, 8, 16, 32, 64, 64}));
}

} // namespace
