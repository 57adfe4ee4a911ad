// The level timer component.
#include "game_flow/levels/level_timer.h"

#include "platform/engine/core/time.h"

namespace Core::LevelSystem::Definition::Receiver {

// Accumulates frame delta time while a flag is set. Starting zeroes the total and sets the flag;
// ending clears only the flag, so the final time stays readable until the next start.
const Reflect::Registrar LevelTimer::_registration =
    Reflect::Class<LevelTimer>("Core::LevelSystem::Definition::Receiver::LevelTimer")
        .Base<Engine::Behaviour>()
        .Field("_time", &LevelTimer::_time)
        .Field("_isTimerRunning", &LevelTimer::_isTimerRunning);

void LevelTimer::StartTimer() {
    _time = 0.0f;
    _isTimerRunning = true;
}

void LevelTimer::Update() {
    if (_isTimerRunning)
        _time += Engine::Time::DeltaTime();
}

} // namespace Core::LevelSystem::Definition::Receiver
