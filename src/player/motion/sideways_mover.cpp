// The sideways steering.
#include "player/motion/sideways_mover.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/debug.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/physics/collider.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/resources/project_settings.h"
#include "player/motion/bridge_collider.h"

namespace Core::Player::Motion {

// Converts the shared steering offset into a target beside the track point, moves the root part of
// the way there, and cancels the move if a bridge marker occupies the new place. Awake prepares
// the layer mask for that check. The drag rate is returned whether or not the root moved, so the
// caller can still turn the body.
const Reflect::Registrar SidewaysMover::_registration =
    Reflect::Class<SidewaysMover>("Core::Player::Motion::SidewaysMover")
        .Base<Engine::Behaviour>()
        .Method("Construct", &SidewaysMover::Construct)
        .Field("_trackWidth", &SidewaysMover::_trackWidth)
        .Field("_sidewaysSpeed", &SidewaysMover::_sidewaysSpeed)
        .Field("_maxSpeed", &SidewaysMover::_maxSpeed)
        .Field("_sizeOfColliderFinder", &SidewaysMover::_sizeOfColliderFinder);

void SidewaysMover::Construct(MovementData* movementData) {
    _movementData = movementData;
}

void SidewaysMover::Awake() {
    const int layer = Engine::ProjectSettings::Current().LayerIndex("BridgeCollider");
    if (layer < 0) {
        Engine::Debug::LogWarning("SidewaysMover: the project has no \"BridgeCollider\" layer; bridges do not block",
                                  this);
        // The mask stays 0, which makes Move skip the overlap check.
        return;
    }
    _bridgeLayerMask = 1 << layer;
}

float SidewaysMover::Move(Engine::Vector3 stablePosition) {
    Engine::Transform* root = GetTransform();
    const Engine::Vector3 right = root->Right();
    const float sideways = _movementData ? _movementData->SidewaysDelta() : 0.0f;
    // A track without width cannot be steered on; it also keeps the speed below finite.
    const float width = std::max(_trackWidth, 1e-3f);
    const float halfWidth = width * 0.5f;

    // With a width of 6, an offset of 0.5 aims 1.5 units to the right of the track point.
    _targetPosition = stablePosition + right * (sideways * halfWidth);
    // Projects the offset onto the right vector in the horizontal plane, so height plays no part
    // in the edge limit.
    const float offset =
        (_targetPosition.x - stablePosition.x) * right.x + (_targetPosition.z - stablePosition.z) * right.z;
    if (std::fabs(offset) > halfWidth) {
        const float side = Engine::Mathf::Sign(offset) * halfWidth;
        _targetPosition.x = stablePosition.x + side * right.x;
        _targetPosition.z = stablePosition.z + side * right.z;
    }

    const Engine::Vector3 position = root->Position();
    const float distance = Engine::Vector3::Distance(position, _targetPosition);
    // Speed grows with distance: at width 6 and sideways speed 5, a gap of 1.5 gives 2.5 units per
    // second, and a gap of half the width gives 5.
    const float speed = Engine::Mathf::Clamp(2.0f * _sidewaysSpeed * distance / width, -_maxSpeed, _maxSpeed);
    float step = speed * Engine::Time::DeltaTime();
    const bool stopped = !_movementData || _movementData->IsStopped;
    // A larger height gap still pulls the root without a drag, so it can return to the track's
    // height.
    if (stopped && std::fabs(position.y - _targetPosition.y) < PullWithoutDragHeight)
        step = 0.0f;
    const Engine::Vector3 candidate = Engine::Vector3::MoveTowards(position, _targetPosition, step);

    bool blocked = false;
    if (_bridgeLayerMask != 0) {
        // Raising the centre by the half edge puts the bottom of the box at the candidate's
        // height.
        const Engine::Vector3 centre = candidate + Engine::Vector3::Up() * _sizeOfColliderFinder;
        const Engine::Vector3 halfExtents{_sizeOfColliderFinder, _sizeOfColliderFinder, _sizeOfColliderFinder};
        const int found = Engine::Physics::OverlapBoxNonAlloc(centre, halfExtents, _colliderBuffer,
                                                              Engine::Quaternion::Identity(), _bridgeLayerMask);
        // The buffer holds one collider, so a single hit decides.
        blocked = found > 0 && _colliderBuffer[0]->GetSceneObject()->GetComponent<BridgeCollider>() != nullptr;
        _colliderBuffer[0] = nullptr;
    }
    // A blocked move is dropped whole, including its height part.
    if (!blocked)
        root->SetPosition(candidate);
    return _movementData ? _movementData->deltaDrag : 0.0f;
}

} // namespace Core::Player::Motion
