// The states of a level run: launching one raises its event, then logs its line.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/core/event.h"
#include "platform/reflect/object.h"
#include "platform/reflect/registration.h"

namespace Core::Game {

using Action = Engine::Delegate<void()>;

class GameState : public Reflect::Object {
public:
    /// Subscribers run synchronously in subscription order; one may launch another state, which completes
    /// before the remaining subscribers run.
    Engine::Event<> Launched;

    virtual void Launch() { Launched.Invoke(); }
    void SubscribeActionToLaunch(const Action& action) { Launched.Subscribe(action); }
    void UnSubscribeActionToLaunch(const Action& action) { Launched.Unsubscribe(action); }

    /// Raised with the state's name ("Prestart" ... "Finish") right after any state's "GameState: NAME" line is
    /// logged, so a nested launch from a `Launched` subscriber is seen first, as in the log.
    static Engine::Event<std::string_view>& AnyLaunched();

protected:
    GameState() = default;
    /// Raises `Launched`, then writes "GameState: `name`" to the debug log, then raises `AnyLaunched`.
    void LaunchAndLog(const char* name);

private:
    static const Reflect::Registrar _registration;
};

class PrestartGameState final : public GameState {
public:
    void Launch() override { LaunchAndLog("Prestart"); }

private:
    static const Reflect::Registrar _registration;
};

class StartGameState final : public GameState {
public:
    void Launch() override { LaunchAndLog("Start"); }

private:
    static const Reflect::Registrar _registration;
};

class PlayGameState final : public GameState {
public:
    void Launch() override { LaunchAndLog("Play"); }

private:
    static const Reflect::Registrar _registration;
};

class CompleteGameState final : public GameState {
public:
    void Launch() override { LaunchAndLog("Complete"); }

private:
    static const Reflect::Registrar _registration;
};

class WinGameState final : public GameState {
public:
    void Launch() override { LaunchAndLog("Win"); }

private:
    static const Reflect::Registrar _registration;
};

class LoseGameState final : public GameState {
public:
    enum class LoseReason : std::int32_t {
        None = 0,
        Fall = 1,
        Boss = 2,
        Metheorit = 3,
        Rock = 4,
        Rocket = 5,
        Spikes = 6
    };

    /// Never reset during a run: after a continue it keeps the reason of the last loss.
    LoseReason Reason = LoseReason::None;

    /// Launches once per death: until `Resume`, further launches (a second meteorite, another deadly round of the
    /// same burst) do nothing. A restart reloads the scene, and with it a fresh state.
    void Launch() override;
    /// Sets the reason and launches, unless this death has launched already: the first reason stands.
    void LaunchFor(LoseReason reason);
    /// The run goes on after a continue: the next death launches again.
    void Resume() { _lost = false; }
    bool IsLost() const { return _lost; }

private:
    static const Reflect::Registrar _registration;

    bool _lost = false;
};

class PrefinishGameState final : public GameState {
public:
    void Launch() override { LaunchAndLog("Prefinish"); }

private:
    static const Reflect::Registrar _registration;
};

class FinishGameState final : public GameState {
public:
    void Launch() override { LaunchAndLog("Finish"); }

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Game
