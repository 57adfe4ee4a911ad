// The evorun executable run headless as a new user would: options, the start-up road, the dump and the report.
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/reflect/type_of.h"
#include "run_evorun.h"
#include "support/temp_directory.h"

namespace {

using AppTest::Outcome;
using AppTest::ReadJson;
using AppTest::RunEvorun;

// Three simulated seconds are enough for the loading steps to finish and the game scene to take
// over; the printed text shows the road there and the dump shows where it ended.
TEST(HeadlessRunner, BootstrapRunsItsStepsAndHandsOverToTheGameScene) {
    EvorunTest::TempDirectory dir;
    Outcome run = RunEvorun({"--headless", "--seconds", "3", "--dump-scene", "out.json"}, dir.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Progress Text: 加载 0%..."), std::string::npos) << run.output;
    // Three steps: the social SDK, the warm-up wait and the scene load.
    EXPECT_NE(run.output.find("Progress Text: 加载 33%..."), std::string::npos);
    // Two steps of three make 66.7 %, which is shown rounded to 67 and not cut to 66.
    EXPECT_NE(run.output.find("Progress Text: 加载 67%..."), std::string::npos);
    EXPECT_NE(run.output.find("Progress Text: 加载 100%..."), std::string::npos);

    nlohmann::json dump = ReadJson(dir / "out.json");
    EXPECT_EQ(dump["activeScene"]["buildIndex"], 1);
    std::vector<std::string> active, kept;
    // The dump lists the active scene first and the objects kept across the scene change second,
    // so the two lists are read by position.
    for (const auto& o : dump["scenes"][0]["objects"])
        active.push_back(o["path"]);
    for (const auto& o : dump["scenes"][1]["objects"])
        kept.push_back(o["path"]);
    EXPECT_NE(std::find(active.begin(), active.end(), "Game States"), active.end());
    // The bootstrap keeps its global containers: the composition root and the bootstrap's mark.
    EXPECT_EQ(kept, (std::vector<std::string>{"Bootstrap", "Bootstrap/Composition Root", "Bootstrap/Bootstrap Flag",
                                              "Bootstrap/Attribution"}));
    // Object 0 is the root "Bootstrap", as the list above has just shown. The component is also
    // taken by position, so one added ahead of it in the scene would shift this check.
    EXPECT_EQ(dump["scenes"][1]["objects"][0]["components"][1]["type"],
              "Corvane::Bootstrap::DontDestroyOnLoadComponent");
    // No --data-dir is given in this run, so the folder can only come from the default.
    EXPECT_TRUE(std::filesystem::exists(dir / "xdg" / "evorun")) << "the default data directory";
}

// One short run takes many options together, and the report, the data folder and the log file are
// then checked for what each option should have left there.
TEST(HeadlessRunner, PrefsReachTheSettingsAndTheReportCountsTheRun) {
    EvorunTest::TempDirectory dir;
    // A --pref is written key=type:value, with i for an integer, f for a float and s for a string.
    Outcome run = RunEvorun({"--headless",
                             "--frames",
                             "30",
                             "--frame-time",
                             "0.02",
                             "--data-dir",
                             "data",
                             "--pref",
                             "Coins=i:250",
                             "--pref",
                             "Speed=f:1.5",
                             "--pref",
                             "Name=s:a=b",
                             "--report",
                             "r.json",
                             "--ads",
                             "fill=0.5,load=1,outcome=hidden,seed=3",
                             "--screen",
                             "720x1280",
                             "--safe-area",
                             "0,40,720,1200",
                             "--log",
                             "log.txt",
                             "--seed",
                             "7"},
                            dir.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    nlohmann::json report = ReadJson(dir / "r.json");
    EXPECT_EQ(report["frames"], 30);
    // 30 frames of 0.02 s make 0.6 s; the tolerance is there because 0.02 has no exact binary
    // form.
    EXPECT_NEAR(report["seconds"].get<double>(), 0.6, 1e-5);
    EXPECT_EQ(report["settings"]["Coins"]["value"], 250);
    EXPECT_EQ(report["settings"]["Speed"]["type"], "float");
    // The key ends at the first equals sign, so the one inside the value survives: Name=s:a=b
    // stores a=b.
    EXPECT_EQ(report["settings"]["Name"]["value"], "a=b");
    // A run of 0.6 s need not have recorded anything in these lists, so they are only required to
    // be there as arrays; a missing key would read as null and fail.
    EXPECT_TRUE(report["gameStates"].is_array());
    EXPECT_TRUE(report["analytics"].is_array());
    EXPECT_TRUE(report["haptics"].is_array());
    EXPECT_TRUE(report["ads"].is_array());
    EXPECT_EQ(report["screen"]["width"], 720);
    EXPECT_EQ(report["screen"]["height"], 1280);
    // The order is x, y, width, height, as on the command line: the area starts at 40 and ends at
    // 1240, inside the screen's height of 1280.
    EXPECT_EQ(report["screen"]["safeArea"], (nlohmann::json{0.0, 40.0, 720.0, 1200.0}));
    EXPECT_EQ(report["log"]["Error"], 0);
    // The relative name "data" is resolved against the folder the program runs in.
    EXPECT_TRUE(std::filesystem::exists(dir / "data" / "settings.sqlite"));
    std::ifstream log(dir / "log.txt");
    std::string first;
    // Only the first line is read, so the log file has to be open before the loading text is first
    // set.
    std::getline(log, first);
    EXPECT_EQ(first, "[Info] Text Loading Canvas/Progress Text: 加载 0%...");
}

TEST(HeadlessRunner, AContainerThatFailsToBuildIsReportedAndTheGameRunsOn) {
    // The shipped content, with one more object in the game scene: a container whose children hold two
    // components of one class, so building it fails with a duplicate registration when it starts.
    EvorunTest::TempDirectory dir;
    // The whole tree is copied because the scene is about to be changed, and the shipped resources
    // must stay as they are for the other tests.
    std::filesystem::copy(std::filesystem::path(EVORUN_SOURCE_DIR) / "resources", dir / "resources",
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path scenePath = dir / "resources" / "scenes" / "game.scene.json";
    nlohmann::json scene = ReadJson(scenePath);
    scene["objects"].push_back(nlohmann::json::parse(R"({"name": "Broken Services", "components": [
        {"type": "Corvane::DIFramework::Containers::ChildrenDependencyContainer"},
        {"type": "Corvane::DIFramework::ContainerLifecycle"}],
        "children": [{"name": "One", "components": [{"type": "Engine::BoxCollider"}]},
                     {"name": "Two", "components": [{"type": "Engine::BoxCollider"}]}]})"));
    // The unnamed stream is closed at the end of this statement, so the changed scene is complete
    // on disk before the program starts.
    std::ofstream(scenePath) << scene.dump(2);

    Outcome run = RunEvorun({"--headless", "--resources", (dir / "resources").string(), "--seconds", "4", "--report",
                             "r.json", "--dump-scene", "out.json"},
                            dir.Path());
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string error = "Unhandled exception in Start of Broken Services "
                              "(Corvane::DIFramework::ContainerLifecycle): Dependency of type Engine::BoxCollider is "
                              "already registered";
    const std::size_t at = run.output.find(error);
    // The test must stop here if nothing was found: npos + 1 wraps to 0, and the search for a
    // second copy below would start from the beginning instead of after the first hit.
    ASSERT_NE(at, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(error, at + 1), std::string::npos) << "logged once";

    nlohmann::json report = ReadJson(dir / "r.json");
    EXPECT_EQ(report["exceptions"], 1);
    EXPECT_EQ(report["log"]["Error"], 1);
    // 4 s at the default 60 frames a second make 240 frames, so the failure cost not a single one.
    EXPECT_EQ(report["frames"], 240) << "every frame ran";
    EXPECT_FALSE(report["gameStates"].empty()) << "the game itself went on";
    // The scene holding the broken container still became the active one.
    EXPECT_EQ(ReadJson(dir / "out.json")["activeScene"]["buildIndex"], 1);
}

// A command line that cannot be accepted must be refused before anything starts: the status is 2,
// the message names the program, and nothing is left on disk.
TEST(HeadlessRunner, UnknownOptionsAndMalformedValuesExitWithStatusTwo) {
    EvorunTest::TempDirectory dir;
    // Each row is one full command line. The rows cover missing and malformed values, numbers out
    // of range, options that exclude or require one another, and files in folders that do not
    // exist. Some are wrong only in combination: on a 720x1280 screen the area 0,40,720,1300 ends
    // at 1340, below the screen's edge, and 3 s in frames of 1e-30 s would need far too many
    // frames.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--frames"},
        {"--screen", "1080"},
        {"--screen", "0x100"},
        {"--window", "540"},
        {"--window", "540x0"},
        {"--screenshot"},
        {"--headless", "--screenshot", "a.png"},
        {"--safe-area", "0,0,10"},
        {"--safe-area", "0,0,-5,10"},
        {"--ads", "fill=2"},
        {"--ads", "outcome=maybe"},
        {"--ads", "latency"},
        {"--ads", "colour=red"},
        {"--frames", "ten"},
        {"--frames", "-1"},
        {"--seconds", "nan"},
        {"--frame-time", "0"},
        {"--pref", "Coins=5"},
        {"--pref", "Coins=x:5"},
        {"--pref", "Coins=i:5.5"},
        {"--pref", "=i:5"},
        {"--seed", "1e3"},
        {"--frames", "3", "--seconds", "1"},
        {"--seconds", "3", "--frame-time", "1e-30"},
        {"--frames", "100000001"},
        {"--safe-area", "0,0,2000,100"},
        {"--screen", "720x1280", "--safe-area", "0,40,720,1300"},
        {"--data-dir", ""},
        {"--resources", ""},
        {"--data-dir", "--headless"},
        {"--report", "missing/r.json"},
        {"--dump-scene", "missing/d.json"},
        {"--log", "missing/log.txt"},
        {"--autoplay=1.5"},
        {"--autoplay=fast"},
        {"--autoplay", "--input", "steps.txt"},
        {"--record", "missing/steps.txt"},
        {"--headless", "--balance", "0"},
        {"--balance", "2"},
        {"--headless", "--balance-out", "b.json"},
        {"--headless", "--balance", "1", "--input", "steps.txt"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        Outcome run = RunEvorun(args, dir.Path());
        // The expectations do not stop the loop, so one failing row, named by the trace, does not
        // hide the rows after it.
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.output.find("evorun: "), std::string::npos) << run.output;
    }
    // All rows ran in the same folder, so these checks after the loop catch a leftover of any of
    // them. The xdg folder is where the default data directory would have appeared.
    EXPECT_FALSE(std::filesystem::exists(dir / "xdg")) << "nothing ran";
    EXPECT_FALSE(std::filesystem::exists(dir / "--headless")) << "no folder was made of an option";
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
    // Asking for help is no error, so it ends with 0, unlike the refused lines above.
    Outcome help = RunEvorun({"--help"}, dir.Path());
    EXPECT_EQ(help.status, 0);
    // An option added to the program is held to the help text only once it is listed here too.
    for (const char* option : {"--headless", "--data-dir", "--seed", "--frames", "--seconds", "--frame-time", "--pref",
                               "--log", "--report", "--dump-scene", "--window", "--fullscreen", "--screenshot",
                               "--autoplay", "--record", "--balance", "--balance-out", "--help"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
}

// This test starts no program: it looks the names up in the registry of its own process, so the
// classes have to be linked into the test executable as well.
TEST(Resources, EveryTypeNamedInTheResourcesIsRegistered) {
    // Every class of ours has a namespace; an unqualified "type" is a field of that name (an animator parameter's
    // kind).
    const std::regex typeEntry("\"type\"\\s*:\\s*\"([^\":]+::[^\"]+)\"");
    // Counts the names seen, so that a wrong folder or a pattern that matches nothing cannot pass
    // as success.
    int named = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(EVORUN_SOURCE_DIR) + "/resources")) {
        // extension() gives only the last part of a name, so game.scene.json and
        // fire_icon.asset.json both count as .json and are scanned.
        if (entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The text needs a named string that outlives the loop: the regex iterators point into it,
        // and a temporary would leave them dangling.
        std::string s = text.str();
        // Group 1 is the name without its quotes: "type": "Engine::Image" yields Engine::Image,
        // while a value without a double colon does not match at all.
        for (auto it = std::sregex_iterator(s.begin(), s.end(), typeEntry); it != std::sregex_iterator(); ++it) {
            ++named;
            EXPECT_NE(Reflect::Type::FindByName((*it)[1].str()), nullptr)
                << (*it)[1].str() << " in " << entry.path().filename();
        }
    }
    EXPECT_GT(named, 0);
}

} // namespace

namespace {

// The stream closes when the function returns, so the file is complete before a program started
// afterwards reads it.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
}

// The argument is raw JSON pasted behind the first component of "Level", so it must be empty or
// begin with a comma. The crate below it has the component whose need for an anchor is being
// looked up.
std::string CheckScene(const std::string& anchor) {
    return R"({"objects": [{"name": "Level", "components": [
        {"type": "Corvane::DIFramework::Resolver"})" +
           anchor + R"(],
        "children": [{"name": "Crate", "components": [
            {"type": "Corvane::Spawning::BasicDespawnableObject"},
            {"type": "Corvane::Spawning::AnchorDistanceDespawning"}]}]}]})";
}

} // namespace

// The three scenes differ in how the check should end: 0 when every need is met, 1 when the scene
// loads but a need is not found, and 2 when the scene cannot be read.
TEST(HeadlessRunner, CheckSceneReportsWhereEachNeedIsFoundAndFailsOnAMissingOne) {
    EvorunTest::TempDirectory dir;
    WriteFile(dir / "ok.scene.json", CheckScene(R"(, {"type": "Corvane::Spawning::SpawnAnchor"})"));
    WriteFile(dir / "missing.scene.json", CheckScene(""));
    // A number stands where the object's name should be a string, so the file is valid JSON but
    // not a valid scene.
    WriteFile(dir / "broken.scene.json", R"({"objects": [{"name": 3}]})");

    Outcome ok = RunEvorun({"--check-scene", (dir / "ok.scene.json").string()}, dir.Path());
    EXPECT_EQ(ok.status, 0) << ok.output;
    EXPECT_NE(ok.output.find("Corvane::Spawning::SpawnAnchor: found in"), std::string::npos) << ok.output;

    Outcome missing = RunEvorun({"--check-scene", (dir / "missing.scene.json").string()}, dir.Path());
    EXPECT_EQ(missing.status, 1) << missing.output;
    EXPECT_NE(missing.output.find("Corvane::Spawning::SpawnAnchor: NOT FOUND"), std::string::npos) << missing.output;

    Outcome broken = RunEvorun({"--check-scene", (dir / "broken.scene.json").string()}, dir.Path());
    EXPECT_EQ(broken.status, 2) << broken.output;
    EXPECT_NE(broken.output.find("broken.scene.json"), std::string::npos) << broken.output;
    // The place is given as a JSON pointer: the key "objects", then index 0, then "name".
    EXPECT_NE(broken.output.find("/objects/0/name"), std::string::npos) << broken.output;
}
