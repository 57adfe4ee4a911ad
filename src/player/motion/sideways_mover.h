// Steers the creature's root towards the track point plus the dragged offset, unless a bridge blocks it.
#pragma once

#include <array>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/object.h"
#include "platform/engine/math/vector3.h"
#include "player/motion/movement_data.h"

namespace Engine {
class Collider;
}

namespace Core::Player::Motion {

class SidewaysMover final : public Engine::Behaviour {
public:
    /// Below this height gap between the root and its target, the root is not pulled unless a drag is in
    /// progress.
    static constexpr float PullWithoutDragHeight = 0.2f;

    void Construct(MovementData* movementData);

    /// Looks up the "BridgeCollider" layer.
    void Awake() override;

    /// Steers towards `stablePosition` (the track point) plus the steering offset; returns the drag rate.
    float Move(Engine::Vector3 stablePosition);

    float TrackWidth() const { return _trackWidth; }
    /// Where the last move aimed.
    Engine::Vector3 TargetPosition() const { return _targetPosition; }

private:
    static const Reflect::Registrar _registration;

    float _trackWidth = 6.0f;
    float _sidewaysSpeed = 5.0f;
    float _maxSpeed = 50.0f;
    /// Half the edge of the box that looks for bridge colliders; the box stands this high above the feet.
    float _sizeOfColliderFinder = 1.5f;
    Engine::Vector3 _targetPosition;
    std::array<Engine::Collider*, 1> _colliderBuffer{};
    int _bridgeLayerMask = 0;
    Engine::Ref<MovementData> _movementData;
};

} // namespace Core::Player::Motion
