// A virtual camera: a pose the camera brain can take, chosen among the active ones by priority.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/camera/noise_stage.h"
#include "platform/engine/core/component.h"
#include "platform/engine/core/transform.h"

namespace CameraRig {

struct CameraPose {
    Engine::Vector3 position;
    Engine::Quaternion rotation;
    /// Vertical field of view in degrees.
    float fieldOfView = 60.0f;
};

class VirtualCamera : public Engine::Component {
public:
    int GetPriority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    Engine::Transform* GetFollow() const { return _follow; }
    void SetFollow(Engine::Transform* target) { _follow = target; }
    Engine::Transform* GetLookAt() const { return _lookAt; }
    void SetLookAt(Engine::Transform* target) { _lookAt = target; }
    /// Offset from the follow target: in world space, or turned with the camera's own rotation when
    /// `FollowOffsetInOwnSpace` is set (a camera that orbits its target as it turns).
    Engine::Vector3 GetFollowOffset() const { return _followOffset; }
    void SetFollowOffset(Engine::Vector3 offset) { _followOffset = offset; }
    bool FollowOffsetInOwnSpace() const { return _followOffsetInOwnSpace; }
    void SetFollowOffsetInOwnSpace(bool ownSpace) { _followOffsetInOwnSpace = ownSpace; }
    /// World-space offset from the look-at target.
    Engine::Vector3 GetLookAtOffset() const { return _lookAtOffset; }
    void SetLookAtOffset(Engine::Vector3 offset) { _lookAtOffset = offset; }
    float GetFieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    NoiseStage* GetNoise() { return &_noise; }

    /// Without a follow target the camera sits on its own object; without a look-at target it keeps its
    /// object's rotation. The noise is added on top.
    CameraPose ComputePose() const;

    /// Enabled cameras on active objects, in activation order (the last one was activated most recently).
    static const std::vector<VirtualCamera*>& ActiveCameras();
    /// The active camera with the highest priority; among equals the most recently activated. Null if none.
    static VirtualCamera* HighestPriority();
    /// Moves the noise of every active camera on; the brain calls it once per frame.
    static void AdvanceNoise(float deltaTime);

protected:
    void EngineEnable() override;
    void EngineDisable() override;

private:
    static const Reflect::Registrar _registration;

    int _priority = 10;
    Engine::Ref<Engine::Transform> _follow;
    Engine::Ref<Engine::Transform> _lookAt;
    Engine::Vector3 _followOffset;
    bool _followOffsetInOwnSpace = false;
    Engine::Vector3 _lookAtOffset;
    float _fieldOfView = 60.0f;
    NoiseStage _noise;
};

} // namespace CameraRig
