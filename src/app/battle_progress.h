// The boss battle at the end of a run, for the run report: both sides' health and the battle's phase.
#pragma once

#include <nlohmann/json.hpp>

namespace App {

class BattleProgress {
public:
    /// Null when the scene has no battle.
    static nlohmann::json Capture();
};

} // namespace App
