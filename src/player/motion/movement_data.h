// The steering state shared by the drag input and the sideways mover.
#pragma once

#include "platform/engine/core/behaviour.h"

namespace Core::Player::Motion {

class MovementData final : public Engine::Behaviour {
public:
    /// Steering offset across the track: -1 the left edge, +1 the right edge, 0 the centre line.
    float SidewaysDelta() const { return _sidewaysDelta; }
    /// Clamped to [-1, 1]; a value that is not a number is ignored.
    void SetSidewaysDelta(float value);

    /// Momentary sideways drag rate in [-1, 1]; decays towards 0 between drag events.
    float deltaDrag = 0.0f;
    /// True while no drag is in progress.
    bool IsStopped = false;

private:
    static const Reflect::Registrar _registration;

    float _sidewaysDelta = 0.0f;
};

} // namespace Core::Player::Motion
