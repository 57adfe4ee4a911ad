// The states of a level run: launching one raises its event, then logs its line.
#pragma once

#include <cstdint>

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

protected:
    GameState() = default;
    /// Raises `Launched`, then writes `line` to the debug log.
    void LaunchAndLog(const char* line);

private:
    static const Reflect::Registrar _registration;
};

class PrestartGameState final : public GameState {
public:
    void Launch() override { LaunchAndLog("GameState: Prestart"); }

private:
    static const Reflect::Registrar _registration;
};

class StartGameState final : public GameState {
public:
    void Launch() override { LaunchAndLog("GameState: Start"); }

private:
    static const Reflect::Registrar _registration;
};

class PlayGameState final : public GameState {
public:
    void Launch() override { LaunchAndLog("GameState: Play"); }

private:
    static const Reflect::Registrar _registration;
};

class CompleteGameState final : public GameState {
public:
    void Launch() override { LaunchAndLog("GameState: Complete"); }

private:
    static const Reflect::Registrar _registration;
};

class WinGameState final : public GameState {
public:
    void Launch() override { LaunchAndLog("GameState: Win"); }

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

    void Launch() override { LaunchAndLog("GameState: Lose"); }

private:
    static const Reflect::Registrar _registration;
};

class PrefinishGameState final : public GameState {
public:
    void Launch() override { LaunchAndLog("GameState: Prefinish"); }

private:
    static const Reflect::Registrar _registration;
};

class FinishGameState final : public GameState {
public:
    void Launch() override { LaunchAndLog("GameState: Finish"); }

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Game
