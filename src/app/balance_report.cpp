// Playing the levels for the balance report.
#include "app/balance_report.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <unistd.h>

#include "app/headless_session.h"
#include "app/run_report.h"
#include "app/scoped_hooks.h"
#include "battle/final_game.h"
#include "game_flow/levels/levels_iterator.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/time.h"
#include "player/evolution/player_evolution.h"

namespace App {
namespace {

/// A folder of its own for the runs' data, removed with everything in it when the report is done.
class ScratchFolder {
public:
    // mkdtemp fills in the six trailing X's of the pattern in place, makes the folder and returns
    // null when it cannot. The path is stored on success alone, so an empty Path() is how Run
    // learns that there is no folder to work in.
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "evorun-balance-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            _path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        // After a failed creation there is nothing to remove, and the empty path must not reach
        // remove_all. The error code overload keeps a failed removal from throwing out of the
        // destructor.
        if (!_path.empty())
            std::filesystem::remove_all(_path, ec);
    }
    // A copy would remove the folder in its destructor while the other object still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    /// An empty data folder, as on a fresh install.
    std::string Fresh() const {
        std::error_code ec;
        // The same path serves each run: what the last run saved is wiped here, so no progress
        // leaks from one run into the next. Call it once the earlier session is closed. The folder
        // is removed and not made again here.
        const std::filesystem::path data = _path / "data";
        std::filesystem::remove_all(data, ec);
        return data.string();
    }

private:
    std::filesystem::path _path;
};

// What one attempt yields. `started` is false when the session could not be opened, and the other
// fields then keep their defaults. For a started run, `death` is empty exactly when no loss was
// recorded, and a run that was not won has it filled in by the end.
struct RunResult {
    bool started = false;
    int levelCount = 0;
    bool won = false;
    bool finished = false;
    float evolutionAtFinish = 0.0f;
    bool fought = false;
    double bossSeconds = 0.0;
    std::string death;
};

/// One attempt at the level at sequence position `index`: from the start screen of a fresh install until the level
/// is won, the creature dies or the time is up.
RunResult PlayOnce(const RunOptions& base, const ScratchFolder& scratch, int index, int seed, float skill) {
    // Works on a copy, so each run starts from the caller's options. The frame limit is dropped,
    // which leaves the time limit to end an undecided run, and the report and dump files are
    // cleared so that the single runs do not write them.
    RunOptions options = base;
    options.dataDir = scratch.Fresh();
    options.seed = seed;
    options.autoplay = skill;
    options.seconds = base.seconds.value_or(BalanceReport::RunSeconds);
    options.frames.reset();
    options.reportFile.clear();
    options.dumpSceneFile.clear();
    // The preference counts from zero while the report counts from one: the row for level 3 is
    // played with LevelNumber 2.
    options.prefs.push_back({"LevelNumber", index});

    RunResult result;
    // Declared before the session, so it is destroyed after it and is still there while the
    // session closes.
    RunReport report;
    std::unique_ptr<HeadlessSession> session = HeadlessSession::Open(options);
    if (!session)
        return result;
    result.started = true;
    // A cursor into the report's growing list of states. Each call handles the states added since
    // the last one, so two states launched between calls are both seen and none is handled twice.
    std::size_t statesSeen = 0;
    session->Run([&] {
        if (const auto* battle = Engine::SceneManager::FindObjectOfType<Core::Battle::FinalGame>();
            battle && battle->IsFighting()) {
            result.fought = true;
            // Adds up the time of the calls during which the fight is on: 150 such calls at 0.02 s
            // give 3.0 s. Time in the battle before or after the fighting does not count.
            result.bossSeconds += Engine::Time::DeltaTime();
        }
        for (; statesSeen < report.GameStates().size(); ++statesSeen) {
            const std::string& state = report.GameStates()[statesSeen];
            if (state == "Finish" && !result.finished) {
                result.finished = true;
                if (const auto* evolution =
                        Engine::SceneManager::FindObjectOfType<Core::Player::Evolution::PlayerEvolution>())
                    result.evolutionAtFinish = evolution->evolutionProgress();
            } else if (state == "Win") {
                result.won = true;
            } else if (state == "Lose") {
                // The first reason stands for the death. "Unknown" keeps the text from being
                // empty, since a filled `death` is also what marks the run as decided below.
                result.death = report.LoseReasons().empty() ? "Unknown" : report.LoseReasons().front();
            }
        }
        return result.won || !result.death.empty();
    });
    // The session ended with neither a win nor a loss. Naming this a death makes a level's deaths
    // add up to its runs minus its wins.
    if (!result.won && result.death.empty())
        result.death = "Timeout";
    // Read while the session is still open and its scene exists. Run needs this count to know how
    // many levels to go on to.
    if (const auto* levels =
            Engine::SceneManager::FindObjectOfType<Core::LevelSystem::Definition::Receiver::LevelsIterator>())
        result.levelCount = levels->Count();
    return result;
}

} // namespace

// Plays the levels one after another, each with the same seeds from 1 to `runs`, so rows differ by
// level and not by luck of the seeds. `options.balance` must hold a value. Sums are gathered per
// level here, and the means are taken later by the Level methods.
int BalanceReport::Run(const RunOptions& options, std::ostream& out) {
    const float skill = options.autoplay.value_or(DefaultSkill);
    const int runs = *options.balance;
    ScratchFolder scratch;
    if (scratch.Path().empty()) {
        std::fputs("evorun: --balance: cannot make a folder for the runs' data\n", stderr);
        return 1;
    }
    // Hundreds of runs would drown the table in their logs: only errors are echoed.
    Engine::Debug::SetEchoToStandardError(false);
    ScopedLogSink errors([](const Engine::LogEntry& e) {
        if (e.level == Engine::LogLevel::Error)
            std::fprintf(stderr, "%s\n", e.message.c_str());
    });
    std::vector<Level> levels;
    // The length of the sequence is unknown until a session has loaded it, so the loop starts with
    // room for one level and the first run widens it: a count of 20 lets `index` go on to 19.
    // Taking the maximum keeps a run that found no levels, and so reports 0, from cutting the loop
    // short.
    int levelCount = 1;
    for (int index = 0; index < levelCount; ++index) {
        Level level;
        level.number = index + 1;
        for (int seed = 1; seed <= runs; ++seed) {
            const RunResult r = PlayOnce(options, scratch, index, seed, skill);
            if (!r.started)
                return 1;
            levelCount = std::max(levelCount, r.levelCount);
            ++level.runs;
            level.wins += r.won ? 1 : 0;
            // Finishes and battles are counted apart from runs because they divide the means. If 6
            // of 10 runs finish with a summed evolution of 4.2, the mean is 0.70, not 0.42.
            if (r.finished) {
                ++level.finishes;
                level.evolutionAtFinish += r.evolutionAtFinish;
            }
            if (r.fought) {
                ++level.battles;
                level.bossSeconds += r.bossSeconds;
            }
            if (!r.won)
                ++level.deaths[r.death];
        }
        levels.push_back(level);
    }
    out << Table(levels, runs, skill);
    // The table is out before the file is tried, so a failed write does not cost the user the
    // results.
    out.flush();
    if (!options.balanceOut.empty()) {
        std::ofstream file(options.balanceOut, std::ios::binary | std::ios::trunc);
        file << Json(levels, runs, skill).dump(2) << "\n";
        // Writing to a stream that did not open leaves it failed, so this one test also covers a
        // path that cannot be opened.
        if (!file) {
            std::fprintf(stderr, "evorun: could not write %s\n", options.balanceOut.c_str());
            return 1;
        }
    }
    return 0;
}

// Each target starts as met and a level can break it, so an empty list meets all three. The skill
// is not looked at: the caller must know which skill the figures were played at.
std::vector<std::pair<std::string, bool>> BalanceReport::Targets(const std::vector<Level>& levels) {
    bool firstFive = true, noneBelow = true;
    for (const Level& level : levels) {
        if (level.number <= 5 && level.WinRate() < 0.9)
            firstFive = false;
        if (level.WinRate() < 0.4)
            noneBelow = false;
    }
    // The sequence's second half, on average, is won no more often than its first half.
    double early = 0.0, late = 0.0;
    // With an odd number of levels the middle one falls in the second half: 5 levels split into 2
    // and 3.
    const std::size_t half = levels.size() / 2;
    for (std::size_t i = 0; i < levels.size(); ++i)
        (i < half ? early : late) += levels[i].WinRate();
    // Compares averages, as the halves may differ in size: rates 1.0, 0.8 and then 0.9, 0.6, 0.6
    // give 0.9 against 0.7, which meets the target. A list of fewer than two levels has no first
    // half and passes without dividing by zero. The small margin keeps equal averages from failing
    // through rounding.
    const bool harderLater =
        half == 0 || late / static_cast<double>(levels.size() - half) <= early / static_cast<double>(half) + 1e-9;
    return {{"the first five levels won at least 90 % of the time", firstFive},
            {"no level won less than 40 % of the time", noneBelow},
            {"the second half of the levels no easier on average than the first", harderLater}};
}

std::string BalanceReport::Table(const std::vector<Level>& levels, int runs, float skill) {
    std::ostringstream out;
    char line[256];
    std::snprintf(line, sizeof line, "Balance: %d run%s a level at skill %.2f (seeds 1 to %d), from a fresh install\n",
                  runs, runs == 1 ? "" : "s", skill, runs);
    out << line;
    out << "| Level | Won | Win rate | Evolution at the finish | Boss time (s) | Deaths |\n";
    out << "|---:|---:|---:|---:|---:|---|\n";
    for (const Level& level : levels) {
        std::string deaths;
        // The map yields the reasons in name order, so equal results print equally: 2 of "Boss"
        // and 1 of "Timeout" become "Boss 2, Timeout 1".
        for (const auto& [reason, count] : level.deaths)
            deaths += (deaths.empty() ? "" : ", ") + reason + " " + std::to_string(count);
        std::snprintf(line, sizeof line, "| %d | %d/%d | %.0f %% | %.2f | %.1f | %s |\n", level.number, level.wins,
                      level.runs, level.WinRate() * 100.0, level.MeanEvolution(), level.MeanBossSeconds(),
                      deaths.empty() ? "-" : deaths.c_str());
        out << line;
    }
    for (const auto& [target, met] : Targets(levels))
        out << (met ? "met:     " : "not met: ") << target << "\n";
    return out.str();
}

// Carries the table's figures unrounded, with the win rate as a fraction from 0 to 1 instead of a
// percentage. The deaths map becomes an object keyed by reason, and the targets come from the same
// Targets call as the table's.
nlohmann::json BalanceReport::Json(const std::vector<Level>& levels, int runs, float skill) {
    nlohmann::json list = nlohmann::json::array();
    for (const Level& level : levels)
        list.push_back({{"level", level.number},
                        {"runs", level.runs},
                        {"wins", level.wins},
                        {"winRate", level.WinRate()},
                        {"meanEvolutionAtFinish", level.MeanEvolution()},
                        {"meanBossSeconds", level.MeanBossSeconds()},
                        {"deaths", level.deaths}});
    nlohmann::json targets = nlohmann::json::array();
    for (const auto& [target, met] : Targets(levels))
        targets.push_back({{"target", target}, {"met", met}});
    return {{"runsPerLevel", runs}, {"skill", skill}, {"levels", list}, {"targets", targets}};
}

} // namespace App
