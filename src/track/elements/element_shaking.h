// The wobble of an element lying on the track: its roll follows an authored curve, each element out of step.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/math/animation_curve.h"

namespace Core::TrackObjects {

class ElementShaking final : public Engine::Behaviour {
public:
    /// Draws the phase: a random start between 1 and `_asyncDegree` along the curve.
    void Awake() override;
    void Update() override;

private:
    static const Reflect::Registrar _registration;

    Engine::AnimationCurve _shakingFunction;
    float _speed = 0.3f;
    /// Degrees of roll at a curve value of 1.
    float _amplitude = 0.4f;
    float _asyncDegree = 10.0f;
    float _phase = 0.0f;
    float _time = 0.0f;
};

} // namespace Core::TrackObjects
