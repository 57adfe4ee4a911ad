// The creature on the track as a new user meets it: scripted drags through the real program, its progress in
// the report, and scripts with mistakes refused with their line.
#include <cmath>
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

// Length of one frame in seconds; multiplied by the speed it gives the distance run in a frame,
// the tolerance used below.
constexpr double FrameTime = 1.0 / 60.0;

// The temporary stream closes at the end of the statement, so the text is on disk before the
// program is started to read it.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

TEST(TrackMotionScenario, ADragToTheRightSteersTheCreaturePastTheFirstCurveAtItsRunSpeed) {
    EvorunTest::TempDirectory dir;
    // The start-up steps take about a second; then press, drag right for a second and let go.
    Write(dir / "drag.txt", "# press, drag right for a second, release\n"
                            "at 1.5 down 540 800\n"
                            "at 1.6 drag 810 800 over 1\n"
                            "at 2.7 up\n");
    // The drag ends at 2.6 seconds, before the release at 2.7, as steps may not overlap. The run
    // goes on to 8 seconds, leaving about 6.5 after the press.
    Outcome run =
        RunEvorun({"--headless", "--seconds", "8", "--input", "drag.txt", "--report", "r.json", "--trace-player", "60"},
                  dir.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    const nlohmann::json report = ReadJson(dir / "r.json");
    // The whole list is compared, so an extra state, such as a finish within the 8 seconds, fails
    // too.
    EXPECT_EQ(report["gameStates"], nlohmann::json({"Prestart", "Play"}));

    const nlohmann::json& player = report["player"];
    // The fields below are read by key from a const value, which needs an object that holds them.
    ASSERT_TRUE(player.is_object()) << report.dump(2);
    EXPECT_GE(player["sectionIndex"].get<int>(), 1) << "the first section is the first curve";
    const double lateral = player["lateralOffset"], half = player["halfTrackWidth"];
    // The drag goes 270 pixels to the right, which must give a positive offset that stays within
    // half the track's width.
    EXPECT_GT(lateral, 0.0);
    EXPECT_LE(lateral, half);
    const double speed = player["speed"], runTime = player["levelTime"];
    EXPECT_GT(runTime, 6.0);
    // Distance must equal speed times running time to within one frame's travel, so steering
    // sideways must not change the progress along the track.
    EXPECT_NEAR(player["trackDistance"].get<double>(), speed * runTime, speed * FrameTime);
    EXPECT_TRUE(player["motionRunning"].get<bool>());

    const nlohmann::json& trace = report["playerTrace"];
    // The press comes at frame 90 and the run ends at frame 480; the multiples of 60 between them
    // are 120 to 480, seven samples. The size is also checked before `back()` is used.
    ASSERT_GE(trace.size(), 7u);
    // A sample every 60 frames: a second's run apart, once the creature runs.
    for (std::size_t i = 1; i < trace.size(); ++i)
        EXPECT_NEAR(trace[i]["trackDistance"].get<double>() - trace[i - 1]["trackDistance"].get<double>(), speed,
                    speed * FrameTime)
            << "sample " << i;
    // Compared exactly: frame 480 is a multiple of the sampling step, so the last sample and the
    // final state describe the same moment.
    EXPECT_EQ(trace.back()["position"], player["position"]);
}

// Counterpart of the drag test: same length of run but no script, so time alone must not start the
// creature. Position and distance are compared with zero without tolerance.
TEST(TrackMotionScenario, WithoutInputTheCreatureStandsAtTheStartInPrestart) {
    EvorunTest::TempDirectory dir;
    Outcome run = RunEvorun({"--headless", "--seconds", "8", "--report", "r.json"}, dir.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    const nlohmann::json report = ReadJson(dir / "r.json");
    EXPECT_EQ(report["gameStates"], nlohmann::json({"Prestart"}));
    EXPECT_EQ(report["player"]["position"], nlohmann::json({0.0, 0.0, 0.0}));
    EXPECT_EQ(report["player"]["trackDistance"], 0.0);
    EXPECT_FALSE(report["player"]["motionRunning"].get<bool>());
    // The trace is present only when `--trace-player` asks for it.
    EXPECT_FALSE(report.contains("playerTrace"));
}

TEST(TrackMotionScenario, AScriptWithAMistakeIsRefusedWithItsLine) {
    struct Case {
        std::string script;
        std::string message;
    };
    const Case cases[] = {
        {"at 1 down 5 5\nat 0.5 up\n", "line 2: starts at frame 30, before the previous step ends at frame 61"},
        {"# a comment\n\nat 1 jump 5 5\n", "line 3: unknown action 'jump' (expected down, drag, up, tap, type or key)"},
        {"at 1 key f1\n",
         "line 1: 'key' needs a key: a letter, a digit, space, enter, escape, left, right, up or down"},
        {"at 1 down 5\n", "line 1: 'down' needs the X and Y of a screen point in pixels"},
        {"frame 2.5 up\n", "line 1: the frame: '2.5' is not a whole number"},
        {"at -1 up\n", "line 1: the time cannot be negative"},
        {"at 1 drag 5 5 over\n", "line 1: 'over' needs a duration in seconds or 'N frames'"},
        {"at 1 up now\n", "line 1: unexpected 'now' after the step"},
        {"soon down 1 1\n", "line 1: a step starts with 'at SECONDS' or 'frame N', not 'soon'"},
        {"at 1 tap 1 nan\n", "line 1: Y: 'nan' is not a number"},
        {"at 1 type   \n", "line 1: 'type' needs the text to type"},
        {"at 1 type 7\\t\n", "line 1: unknown escape '\\t' (expected \\n, \\b or \\\\)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // A new directory for each case, so a report found there can only come from this run.
        EvorunTest::TempDirectory dir;
        Write(dir / "bad.txt", c.script);
        Outcome run = RunEvorun({"--headless", "--input", "bad.txt", "--report", "r.json"}, dir.Path());
        // Status 2 marks refused input. These checks do not stop the test, so the remaining
        // scripts are still tried after a failure.
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.output.find("evorun: bad.txt: " + c.message), std::string::npos) << run.output;
        EXPECT_FALSE(std::filesystem::exists(dir / "r.json")) << "nothing ran";
    }
    // An unreadable script is refused with the same status, but its message names the file alone,
    // as there is no line to point to.
    EvorunTest::TempDirectory dir;
    Outcome missing = RunEvorun({"--headless", "--input", "missing.txt"}, dir.Path());
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.output.find("cannot read the input script missing.txt"), std::string::npos) << missing.output;
}

} // namespace
