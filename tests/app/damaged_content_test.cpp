// The game run on damaged copies of resources/: it logs what is wrong and never crashes or runs without end.
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "run_evorun.h"
#include "support/temp_directory.h"

namespace {

using AppTest::Outcome;
using AppTest::RunEvorun;
namespace fs = std::filesystem;

/// A copy of the shipped resources in `dir`/res that a test edits before running the game on it.
class DamagedResources {
public:
    // Copies the whole resources tree, so edits never reach the shipped files. The copy throws
    // when a file is already there, which is why two objects cannot share one directory.
    explicit DamagedResources(const fs::path& dir) : _root(dir / "res") {
        fs::copy(fs::path(EVORUN_SOURCE_DIR) / "resources", _root, fs::copy_options::recursive);
    }

    // A missing or malformed file makes the parser throw, which fails the test instead of running
    // the game on an unedited copy.
    nlohmann::json Read(const std::string& file) const {
        std::ifstream in(_root / file);
        return nlohmann::json::parse(in);
    }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is on disk before a game is started on it.
    void Write(const std::string& file, const nlohmann::json& document) const {
        std::ofstream(_root / file) << document.dump(1);
    }
    const fs::path& Root() const { return _root; }

private:
    fs::path _root;
};

/// Runs the game headless on the damaged copy; the data directory is fresh each time.
Outcome RunOn(const DamagedResources& resources, const fs::path& dir, const char* seconds = "2") {
    // Progress saved by an earlier run in the same directory would otherwise carry over; removing
    // a directory that isn't there is no error.
    fs::remove_all(dir / "data");
    return RunEvorun({"--headless", "--seconds", seconds, "--resources", resources.Root().string(), "--data-dir",
                      (dir / "data").string()},
                     dir);
}

// Any ordinary exit status passes, including a non-zero one, since refusing damaged content is a
// valid outcome. The expectations don't stop the caller, so a test that needs a certain status
// checks it itself.
void ExpectACleanFailure(const Outcome& run) {
    EXPECT_NE(run.status, -1) << "killed by a signal:\n" << run.output;
    EXPECT_EQ(run.output.find("runtime error"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Sanitizer"), std::string::npos) << run.output;
}

/// Paths ("Level System/Level") of every object of the scene that carries a script component.
void CollectObjects(const nlohmann::json& objects, const std::string& prefix, std::vector<std::string>& out) {
    for (const nlohmann::json& o : objects) {
        const std::string path = prefix + o.value("name", "");
        // Objects without components are left out, but their children are still visited below.
        // Parents come before their children in `out`.
        if (o.contains("components") && !o["components"].empty())
            out.push_back(path);
        if (o.contains("children"))
            CollectObjects(o["children"], path + "/", out);
    }
}

// Erases the object at `path` along with its children and tells whether it was found. It builds
// paths the same way as CollectObjects, so what that function lists can be looked up here.
bool RemoveObject(nlohmann::json& objects, const std::string& prefix, const std::string& path) {
    for (auto it = objects.begin(); it != objects.end(); ++it) {
        const std::string here = prefix + it->value("name", "");
        if (here == path) {
            // The erase invalidates the iterator, so the loop must not go on after it.
            objects.erase(it);
            return true;
        }
        // The added slash keeps a sibling that merely starts alike from matching: "Level" is no
        // ancestor of "Level System/Level", while "Level System" is.
        if (it->contains("children") && path.rfind(here + "/", 0) == 0)
            return RemoveObject((*it)["children"], here + "/", path);
    }
    return false;
}

// Several games at once, each on its own copy of the resources: one run takes well under a second, and the scene has
// hundreds of objects.
unsigned Workers() {
    // hardware_concurrency may return 0 when the count is unknown; the lower bound then still
    // gives 2 workers. With 12 threads the result is 6, with 64 it is 8.
    return std::clamp(std::thread::hardware_concurrency() / 2, 2u, 8u);
}

TEST(DamagedContent, AGameSceneMissingAnyOneObjectRunsWithTheUninjectedComponentsDisabled) {
    EvorunTest::TempDirectory dir;
    const std::string scene = "scenes/game.scene.json";
    const nlohmann::json original = AppTest::ReadJson(fs::path(EVORUN_SOURCE_DIR) / "resources" / scene);
    std::vector<std::string> paths;
    CollectObjects(original["objects"], "", paths);
    // With an almost empty list the loops below would pass without testing anything.
    ASSERT_GT(paths.size(), 10u);
    // Sized before the threads start and never resized, so each worker can write its own elements
    // without a lock.
    std::vector<Outcome> runs(paths.size());
    // Holds char, not bool: vector<bool> packs neighbours into one byte, and workers writing
    // adjacent flags would race.
    std::vector<char> removed(paths.size(), false);
    std::atomic<std::size_t> next = 0;
    std::vector<std::thread> workers;
    for (unsigned w = 0; w < Workers(); ++w)
        workers.emplace_back([&, w] {
            // `w` is captured by value because the loop changes it while the threads run;
            // everything else is shared by reference and outlives them through the joins.
            const fs::path own = dir.Path() / ("worker" + std::to_string(w));
            fs::create_directories(own);
            DamagedResources resources(own);
            // The atomic increment hands each index to exactly one worker, whichever is free; a
            // worker ends once it draws an index past the last path.
            for (std::size_t i = next++; i < paths.size(); i = next++) {
                // Starts from the intact scene each time, so exactly one object is missing per
                // run, not all those removed so far.
                nlohmann::json damaged = original;
                removed[i] = RemoveObject(damaged["objects"], "", paths[i]);
                resources.Write(scene, damaged);
                runs[i] = RunOn(resources, own);
            }
        });
    // The results are read only after all workers have finished, and the assertions stay on the
    // test's own thread, where SCOPED_TRACE applies.
    for (std::thread& t : workers)
        t.join();
    bool someInjectionFailed = false;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(paths[i]);
        ASSERT_TRUE(removed[i]);
        ExpectACleanFailure(runs[i]);
        someInjectionFailed |= runs[i].output.find("did not resolve dependency") != std::string::npos;
    }
    // Shows that the removals really reach the injection; otherwise clean runs would prove little.
    EXPECT_TRUE(someInjectionFailed);
}

TEST(DamagedContent, DiSettingsThatSearchOnlyLocallyLeaveTheGameRunningWithItsErrorsLogged) {
    EvorunTest::TempDirectory dir;
    DamagedResources resources(dir.Path());
    nlohmann::json settings = resources.Read("DI Settings.asset.json");
    settings["fields"]["_defaultDependencySource"] = "Local";
    resources.Write("DI Settings.asset.json", settings);
    Outcome run = RunOn(resources, dir.Path());
    ExpectACleanFailure(run);
    EXPECT_NE(run.output.find("LevelDeterminant): did not resolve dependency of type Core::Game::GameStateBehavior"),
              std::string::npos)
        << run.output;
}

TEST(DamagedContent, ALevelTemplateHoldingTheLevelSystemIsNotCopiedIntoItself) {
    EvorunTest::TempDirectory dir;
    DamagedResources resources(dir.Path());
    const nlohmann::json scene = resources.Read("scenes/game.scene.json");
    const std::string level = "templates/levels/level_01.template.json";
    nlohmann::json levelTemplate = resources.Read(level);
    // Puts the scene's Level System under the template's first root object, so making the level
    // would bring in a system that makes the same level again.
    for (const nlohmann::json& o : scene["objects"])
        if (o["name"] == "Level System")
            levelTemplate["objects"][0]["children"].push_back(o);
    resources.Write(level, levelTemplate);
    Outcome run = RunOn(resources, dir.Path(), "3");
    ExpectACleanFailure(run);
    EXPECT_NE(run.output.find("Instantiate: " + level + " would be copied inside a copy of itself (" + level + " -> " +
                              level + "); nothing was made"),
              std::string::npos)
        << run.output;
    std::size_t prestarts = 0;
    // Counts every occurrence, resuming one character after the last match; a second Prestart
    // would mean that the game had started over.
    for (std::size_t at = run.output.find("GameState: Prestart"); at != std::string::npos;
         at = run.output.find("GameState: Prestart", at + 1))
        ++prestarts;
    EXPECT_EQ(prestarts, 1u) << run.output;
}

/// The number logged after `prefix` ("Boss MaxHp: 10" gives 10); -1 when the line is missing.
long long LoggedNumber(const std::string& output, const std::string& prefix) {
    const std::size_t at = output.find(prefix);
    // Parsing stops at the first character that isn't a digit. The result is a long long, so a
    // number beyond the int range is still read and can fail the bounds checks.
    return at == std::string::npos ? -1 : std::stoll(output.substr(at + prefix.size()));
}

TEST(DamagedContent, StoredNumbersNearTheIntLimitsGiveABossAndARewardWithinBounds) {
    EvorunTest::TempDirectory dir;
    Outcome run =
        RunEvorun({"--headless", "--seconds", "2", "--pref", "EnemyBonusHP=i:2147483600", "--pref",
                   "EnemyBonusDamage=i:2147483600", "--pref", "LevelsLoop=i:100000000", "--pref", "Coins=i:-5"},
                  dir.Path());
    ExpectACleanFailure(run);
    EXPECT_EQ(run.status, 0) << run.output;
    const long long maxHp = LoggedNumber(run.output, "Boss MaxHp: ");
    const long long reward = LoggedNumber(run.output, "reward: ");
    EXPECT_GT(maxHp, 100000) << run.output;
    EXPECT_LT(maxHp, 2147483647LL);
    EXPECT_GT(reward, 100000) << run.output;
    EXPECT_LT(reward, 2147483647LL);
    EXPECT_EQ(LoggedNumber(run.output, "Balance: "), 0) << "a negative balance reads as none";
    for (const char* key : {"'EnemyBonusHP'", "'LevelsLoop'", "'Coins'"})
        EXPECT_NE(run.output.find(key), std::string::npos) << key << " is warned about\n" << run.output;
}

TEST(DamagedContent, AProjectFrameTimeThatWouldRunTooManyFramesIsRefusedBeforeTheFirstFrame) {
    EvorunTest::TempDirectory dir;
    DamagedResources resources(dir.Path());
    nlohmann::json project = resources.Read("project.json");
    // Two seconds at this frame time would take about 2e30 frames, far over the limit named in the
    // expected message.
    project["frameTime"] = 1e-30;
    resources.Write("project.json", project);
    Outcome run = RunOn(resources, dir.Path());
    ExpectACleanFailure(run);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("at most 100000000 can run"), std::string::npos) << run.output;
}

} // namespace
