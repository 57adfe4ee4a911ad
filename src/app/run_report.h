// The JSON report of a headless run (`--report`): what the run left behind and what happened on the way.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/player_progress.h"
#include "app/scoped_hooks.h"
#include "game_flow/game_states/game_state.h"

namespace App {

class RunReport {
public:
    /// Starts listening for game-state launches; build it before the bootstrap scene loads.
    RunReport();
    ~RunReport();
    RunReport(const RunReport&) = delete;
    RunReport& operator=(const RunReport&) = delete;

    /// Reads the engine's and the SDKs' state: call it before the run is torn down.
    nlohmann::json Build(int frames, double seconds) const;

    /// Adds the player's position every `everyFrames` frames to the report (`playerTrace`).
    void TracePlayer(int everyFrames);

    const std::vector<std::string>& GameStates() const { return _gameStates; }
    const std::vector<std::string>& LoseReasons() const { return _loseReasons; }

private:
    void OnGameStateLaunched(std::string_view name);

    /// Names of the launched game states, in the order their log lines were written.
    std::vector<std::string> _gameStates;
    /// The Lose state's reason at each of its launches, in order.
    std::vector<std::string> _loseReasons;
    Engine::Delegate<void(std::string_view)> _onLaunched;
    std::optional<PlayerProgress> _playerTrace;
    std::optional<ScopedFrameHook> _playerTraceHook;
};

} // namespace App
