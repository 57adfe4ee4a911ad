// Turns the creature's model pivot into the drag direction, straightening it as the drag rate decays.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object.h"
#include "platform/engine/core/transform.h"

namespace Core::Player::Motion {

class PlayerRotation final : public Engine::Behaviour {
public:
    void SetPivot(Engine::Transform* pivot) { _pivot = pivot; }

    /// Only `difference` (the drag rate, -1..1) matters; the other arguments are kept for callers.
    void Rotate(float difference, Engine::Vector3 up, Engine::Vector3 forward, Engine::Quaternion rotation,
                bool toCenter);

    /// The pivot's current yaw, in degrees.
    float Angle() const { return _angle; }

private:
    static const Reflect::Registrar _registration;

    float _maxAngle = 60.0f;
    /// A rate: the yaw closes this fraction of its gap per second.
    float _smoothTime = 1.0f;
    float _angle = 0.0f;
    Engine::Ref<Engine::Transform> _pivot;
};

} // namespace Core::Player::Motion
