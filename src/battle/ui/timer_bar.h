// A bar that empties over a given time; bound on the scene where used.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/ui/image.h"
#include "platform/tween/sequence.h"

namespace Core::Battle::UI {

class TimerBar final : public Engine::Behaviour {
public:
    /// Restarts from `_originPoint` and empties the bar over `duration` seconds.
    void StartCountDown(float duration);

    void OnDestroy() override;

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Image> _fill;
    float _originPoint = 1.0f;
    Tween::Sequence _currentMotionContainer;
};

} // namespace Core::Battle::UI
