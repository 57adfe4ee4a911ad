// A glowing element of the collect-elements tutorial: it pulses between two scales while it shows.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/tween/handle.h"

class ElementTutorial final : public Engine::Behaviour {
public:
    /// Starts small and, after `_delayAnimation` seconds, pulses to `_maxScale` and back for as long as it shows.
    void OnEnable() override;
    void OnDisable() override;

private:
    static const Reflect::Registrar _registration;

    /// Seconds.
    float _delayAnimation = 0.2f;
    float _durationAnimation = 0.5f;
    float _maxScale = 1.4f;
    float _startScale = 1.0f;
    Tween::Handle _pulse;
};
