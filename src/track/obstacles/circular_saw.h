// A saw blade sliding back and forth between two points forever.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/transform.h"

namespace Core::TrackObjects {

class CircularSaw final : public Engine::Behaviour {
public:
    void Start() override;
    /// The blade and the two ends of its slide.
    Engine::Transform* Blade() const { return _saw.Get(); }
    Engine::Transform* StartPoint() const { return _startPoint.Get(); }
    Engine::Transform* EndPoint() const { return _endPoint.Get(); }

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Transform> _saw;
    Engine::Ref<Engine::Transform> _startPoint;
    Engine::Ref<Engine::Transform> _endPoint;
    /// Seconds of one pass, despite the name.
    float _moveSpeed = 2.0f;
};

/// Spins the object about its local z: from its start angle to `_maxRotation` degrees in `_rotationTime`
/// seconds, again and again.
class SawRotation final : public Engine::Behaviour {
public:
    void Start() override;

private:
    static const Reflect::Registrar _registration;

    float _rotationTime = 0.5f;
    float _maxRotation = 180.0f;
};

} // namespace Core::TrackObjects
