// The pulse the hints of the run share: a hint and its arrow grow to full size and back, then shrink away.
#pragma once

#include "platform/engine/core/transform.h"
#include "platform/tween/handle.h"

struct HintPulse {
    Tween::Handle hintTween;
    Tween::Handle arrowTween;

    /// Both grow to scale 1 over 1 s and back, four times.
    void Start(Engine::Transform* hint, Engine::Transform* arrow);
    /// Stops the pulses and shrinks both to nothing over 2 s.
    void Hide(Engine::Transform* hint, Engine::Transform* arrow);
};
