// The eight states and their log lines.
#include "game_flow/game_states/game_state.h"

#include <string>

#include "platform/engine/core/debug.h"

namespace Core::Game {

// Carries out the launch of a state: its own subscribers run first, then the log line is written,
// then the event shared by all states passes on the name. The lose state puts a latch in front of
// this path, so a death launches once until `Resume` clears it. The shared event is a
// function-local static, built on the first call, so it is ready however early someone subscribes.
Engine::Event<std::string_view>& GameState::AnyLaunched() {
    static Engine::Event<std::string_view> launched;
    return launched;
}

void GameState::LaunchAndLog(const char* name) {
    // The qualified name calls the base version directly. A plain `Launch()` would go to the
    // override, which for a state such as Play calls this method again without end.
    GameState::Launch();
    Engine::Debug::Log(std::string("GameState: ") + name);
    AnyLaunched().Invoke(name);
}

void LoseGameState::Launch() {
    // This check also covers callers that launch the state directly, without going through
    // `LaunchFor`.
    if (_lost)
        return;
    // Latched before the subscribers run, so one that kills again from inside the launch is ignored too.
    _lost = true;
    LaunchAndLog("Lose");
}

void LoseGameState::LaunchFor(LoseReason reason) {
    // Checked here as well as in `Launch`, because the reason would otherwise be overwritten
    // before `Launch` refuses: Fall followed by Rock must leave Fall.
    if (_lost)
        return;
    // Set before the launch so that subscribers can already read it.
    Reason = reason;
    Launch();
}

const Reflect::Registrar GameState::_registration = Reflect::Class<GameState>("Core::Game::GameState");
const Reflect::Registrar PrestartGameState::_registration =
    Reflect::Class<PrestartGameState>("Core::Game::PrestartGameState").Base<GameState>();
const Reflect::Registrar StartGameState::_registration =
    Reflect::Class<StartGameState>("Core::Game::StartGameState").Base<GameState>();
const Reflect::Registrar PlayGameState::_registration =
    Reflect::Class<PlayGameState>("Core::Game::PlayGameState").Base<GameState>();
const Reflect::Registrar CompleteGameState::_registration =
    Reflect::Class<CompleteGameState>("Core::Game::CompleteGameState").Base<GameState>();
const Reflect::Registrar WinGameState::_registration =
    Reflect::Class<WinGameState>("Core::Game::WinGameState").Base<GameState>();
const Reflect::Registrar LoseGameState::_registration =
    Reflect::Class<LoseGameState>("Core::Game::LoseGameState").Base<GameState>();
const Reflect::Registrar PrefinishGameState::_registration =
    Reflect::Class<PrefinishGameState>("Core::Game::PrefinishGameState").Base<GameState>();
const Reflect::Registrar FinishGameState::_registration =
    Reflect::Class<FinishGameState>("Core::Game::FinishGameState").Base<GameState>();

[[maybe_unused]] const Reflect::Registrar loseReasonRegistration =
    Reflect::Class<LoseGameState::LoseReason>("Core::Game::LoseGameState::LoseReason")
        .Value("None", LoseGameState::LoseReason::None)
        .Value("Fall", LoseGameState::LoseReason::Fall)
        .Value("Boss", LoseGameState::LoseReason::Boss)
        .Value("Metheorit", LoseGameState::LoseReason::Metheorit)
        .Value("Rock", LoseGameState::LoseReason::Rock)
        .Value("Rocket", LoseGameState::LoseReason::Rocket)
        .Value("Spikes", LoseGameState::LoseReason::Spikes);

} // namespace Core::Game
