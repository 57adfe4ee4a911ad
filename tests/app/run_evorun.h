// Runs the evorun executable headless in a directory of its own, as a new user would, and reads its files.
#pragma once

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace AppTest {

/// The first level's scripted run: three fires in the middle, then two swipes to the left lane past a water and onto
/// two more fires (the window full by 8 s); the water on the left lane takes one entry back by 10 s.
inline const char* const FirstLevelSteering =
    "# start the level: the creature runs through the three fires in the middle\n"
    "at 1.5 tap 540 800\n"
    "# two swipes to the left lane, past the water and onto the fires there\n"
    "at 3.6 down 1000 800\n"
    "at 3.7 drag 100 800 over 0.4\n"
    "at 4.2 up\n"
    "at 4.3 down 1000 800\n"
    "at 4.4 drag 100 800 over 0.4\n"
    "at 4.9 up\n";

// The first level's right elements: three fires on the centre line, two on the left (beside a water) and one on
// the right (across from another water). The drag area turns about 490 pixels into one unit sideways. The battle
// starts near 28 s.
inline const char* const SteerThroughTheFires = "at 1.5 down 1040 800\n"
                                                "at 4.4 drag 60 800 over 1\n"
                                                "at 7.3 up\n"
                                                "at 7.5 down 40 800\n"
                                                "at 7.6 drag 1040 800 over 1\n"
                                                "at 8.7 up\n"
                                                "at 8.8 down 40 800\n"
                                                "at 8.9 drag 760 800 over 0.4\n"
                                                "at 9.4 up\n";

/// A script in 1080-wide phone pixels for a window `scale` times the phone's size (every X and Y scaled).
inline std::string ScaledScript(const std::string& script, double scale) {
    std::istringstream lines(script);
    std::ostringstream out;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        // "at T down|drag|tap X Y ...": the two numbers after the action are the point.
        if (w.size() >= 5 && w[0] == "at" && (w[2] == "down" || w[2] == "drag" || w[2] == "tap"))
            for (int i : {3, 4})
                w[i] = std::to_string(std::stod(w[i]) * scale);
        for (std::size_t i = 0; i < w.size(); ++i)
            out << (i ? " " : "") << w[i];
        out << "\n";
    }
    return out.str();
}

/// Taps in the middle of the screen five times a second from `from` to `to` seconds.
inline std::string Taps(double from, double to) {
    std::ostringstream out;
    for (int i = 0; from + i * 0.2 < to; ++i)
        out << "at " << from + i * 0.2 << " tap 540 960\n";
    return out.str();
}

/// A tap at `where` ("X Y") `at` seconds into the run.
inline std::string Tap(double at, const char* where) {
    std::ostringstream out;
    out << "at " << at << " tap " << where << "\n";
    return out.str();
}

// The end screens' button centres in phone pixels from the bottom-left. With steady taps (`Taps(10, 30)`) the first
// level's boss falls near 29 s.
inline constexpr const char* MultiplierTap = "540 660";
inline constexpr const char* NextLevelTap = "540 360";
inline constexpr const char* ContinueTap = "540 860";
inline constexpr const char* RestartTap = "540 560";
inline constexpr const char* RefillTap = "540 860";

struct Outcome {
    int status = -1;
    std::string output;
};

/// `args` after the program name, no shell; HOME and XDG_DATA_HOME inside `dir`; stdout and stderr merged. The
/// environment holds no display unless `extraEnv` ("NAME=VALUE" entries) gives one. The first level plays with its
/// collect-elements tutorial, exactly as a new player sees it.
inline Outcome RunEvorunWithTutorials(const std::vector<std::string>& args, const std::filesystem::path& dir,
                                      std::vector<std::string> extraEnv = {}) {
    std::vector<std::string> argv{EVORUN_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargs;
    for (auto& a : argv)
        cargs.push_back(a.data());
    cargs.push_back(nullptr);
    std::string home = "HOME=" + dir.string();
    std::string xdg = "XDG_DATA_HOME=" + (dir / "xdg").string();
    std::string resources = std::string("EVORUN_RESOURCES=") + EVORUN_SOURCE_DIR + "/resources";
    // The extra entries come first: the first of two same names is the one a program reads.
    std::vector<char*> env;
    for (std::string& e : extraEnv)
        env.push_back(e.data());
    env.insert(env.end(), {home.data(), xdg.data(), resources.data()});
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("ASAN_OPTIONS=", 0) == 0 || std::string_view(*e).rfind("PATH=", 0) == 0)
            env.push_back(*e);
    env.push_back(nullptr);
    const std::string outPath = (dir / "output.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    pid_t pid = 0;
    Outcome outcome;
    const int spawned = posix_spawn(&pid, cargs[0], &actions, nullptr, cargs.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        outcome.output = std::string("could not start ") + cargs[0] + ": " + std::strerror(spawned);
        return outcome;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(outPath);
    std::stringstream text;
    text << in.rdbuf();
    outcome.output = text.str();
    return outcome;
}

/// The same with the tutorials left out: the scripted runs are timed for a creature that never stops to be shown
/// what to pick.
inline Outcome RunEvorun(std::vector<std::string> args, const std::filesystem::path& dir,
                         std::vector<std::string> extraEnv = {}) {
    if (std::find(args.begin(), args.end(), "--help") == args.end())
        args.insert(args.begin(), "--skip-tutorials");
    return RunEvorunWithTutorials(args, dir, std::move(extraEnv));
}

inline nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

/// The dumped object at `path` in the active scene of a `--dump-scene` file; a null value (and a test failure) when
/// there is none.
inline const nlohmann::json& DumpedObject(const nlohmann::json& dump, const std::string& path) {
    for (const nlohmann::json& o : dump["scenes"][0]["objects"])
        if (o["path"] == path)
            return o;
    static const nlohmann::json none;
    ADD_FAILURE() << "no object " << path;
    return none;
}

inline bool Shown(const nlohmann::json& dump, const std::string& path) {
    const nlohmann::json& o = DumpedObject(dump, path);
    return o.is_object() && o["activeInHierarchy"].get<bool>();
}

/// The text of the object's text component.
inline std::string TextAt(const nlohmann::json& dump, const std::string& path) {
    for (const nlohmann::json& c : DumpedObject(dump, path)["components"])
        if (c["type"] == "Engine::Text")
            return c["fields"]["_text"];
    return "(no text)";
}

/// A copy of the shipped resources in `dir` whose first level is the level template `firstLevel` (a resource path).
inline std::filesystem::path ResourcesWithFirstLevel(const std::filesystem::path& dir, const std::string& firstLevel) {
    const std::filesystem::path copy = dir / "resources";
    std::filesystem::copy(std::filesystem::path(EVORUN_SOURCE_DIR) / "resources", copy,
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path sequence = copy / "data" / "levels_sequence.asset.json";
    std::stringstream text;
    text << std::ifstream(sequence).rdbuf();
    std::string json = text.str();
    const std::string first = "templates/levels/level_01.template.json";
    json.replace(json.find(first), first.size(), firstLevel);
    std::ofstream(sequence) << json;
    return copy;
}

} // namespace AppTest
