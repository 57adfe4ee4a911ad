// The balance report (`--balance N`): every level of the sequence played N times by the autoplay bot, and per
// level how often it was won, how far the creature had evolved at the finish, how long the boss held out and
// what the deaths were.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/run_options.h"

namespace App {

class BalanceReport {
public:
    /// One level's figures over its runs.
    struct Level {
        int number = 0;
        int runs = 0;
        int wins = 0;
        /// Runs that reached the finish, and the sum of their evolution progress there.
        int finishes = 0;
        double evolutionAtFinish = 0.0;
        /// Battles fought, and the sum of their lengths in seconds of fighting.
        int battles = 0;
        double bossSeconds = 0.0;
        /// Runs that ended in a death, by the Lose state's reason; a run past the time limit counts as "Timeout".
        std::map<std::string, int> deaths;

        double WinRate() const { return runs > 0 ? static_cast<double>(wins) / runs : 0.0; }
        double MeanEvolution() const { return finishes > 0 ? evolutionAtFinish / finishes : 0.0; }
        double MeanBossSeconds() const { return battles > 0 ? bossSeconds / battles : 0.0; }
    };

    /// The skill the bot plays at when `--autoplay` gives none.
    static constexpr float DefaultSkill = 0.7f;
    /// Simulated seconds one run may take before it counts as lost.
    static constexpr double RunSeconds = 240.0;

    /// Plays the runs, prints the table to `out` and writes `--balance-out`; the exit status (1 when the game could
    /// not start or the file could not be written).
    static int Run(const RunOptions& options, std::ostream& out);

    /// The table as the program prints it, and as JSON.
    static std::string Table(const std::vector<Level>& levels, int runs, float skill);
    static nlohmann::json Json(const std::vector<Level>& levels, int runs, float skill);

    /// The tuning targets at skill 0.7: each one's wording and whether the figures meet it.
    static std::vector<std::pair<std::string, bool>> Targets(const std::vector<Level>& levels);
};

} // namespace App
