// Measures the play time of a run in scaled game time.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace Core::LevelSystem::Definition::Receiver {

class LevelTimer final : public Engine::Behaviour {
public:
    /// Restarts from 0.
    void StartTimer();
    void EndTimer() { _isTimerRunning = false; }
    /// Seconds of scaled time since the last start.
    float GameTime() const { return _time; }

    void Update() override;

private:
    static const Reflect::Registrar _registration;

    float _time = 0.0f;
    bool _isTimerRunning = false;
};

} // namespace Core::LevelSystem::Definition::Receiver
