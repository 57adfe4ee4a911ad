// Virtual cameras and the list of active ones.
#include "platform/camera/virtual_camera.h"

#include <algorithm>

#include "platform/engine/core/runtime.h"

namespace CameraRig {

namespace {

// Keeps one shared list of enabled virtual cameras, picks the winner from it by priority and
// computes the pose a camera asks for. Enabling appends to the list and disabling removes from it,
// so list order is what settles equal priorities. A pose is built in a fixed order: position from
// the follow target, rotation from the look-at target as seen from that position, then noise. The
// list is a function-local static, so it exists on first use whatever the order of static
// initialisation.
std::vector<VirtualCamera*>& Active() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

} // namespace

const Reflect::Registrar VirtualCamera::_registration =
    Reflect::Class<VirtualCamera>("CameraRig::VirtualCamera")
        .Base<Engine::Component>()
        .Field("_priority", &VirtualCamera::_priority)
        .Field("_follow", &VirtualCamera::_follow)
        .Field("_lookAt", &VirtualCamera::_lookAt)
        .Field("_followOffset", &VirtualCamera::_followOffset)
        .Field("_followOffsetInOwnSpace", &VirtualCamera::_followOffsetInOwnSpace)
        .Field("_lookAtOffset", &VirtualCamera::_lookAtOffset)
        .Field("_fieldOfView", &VirtualCamera::_fieldOfView)
        .Field("_noise", &VirtualCamera::_noise);

void VirtualCamera::EngineEnable() {
    auto& cameras = Active();
    // Removing first keeps a camera from being listed twice and makes it the newest again.
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
    cameras.push_back(this);
}

void VirtualCamera::EngineDisable() {
    auto& cameras = Active();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

const std::vector<VirtualCamera*>& VirtualCamera::ActiveCameras() {
    return Active();
}

VirtualCamera* VirtualCamera::HighestPriority() {
    VirtualCamera* best = nullptr;
    // The >= lets a later camera win a tie: with priorities 10, 20, 20 the third is returned.
    for (VirtualCamera* c : Active())
        if (!best || c->_priority >= best->_priority)
            best = c;
    return best;
}

void VirtualCamera::AdvanceNoise(float deltaTime) {
    for (VirtualCamera* c : Active())
        c->_noise.Advance(deltaTime);
}

CameraPose VirtualCamera::ComputePose() const {
    const Engine::Transform* own = GetTransform();
    CameraPose pose{own->Position(), own->Rotation(), _fieldOfView};
    if (const Engine::Transform* follow = _follow.Get())
        pose.position =
            follow->Position() + (_followOffsetInOwnSpace ? own->Rotation() * _followOffset : _followOffset);
    if (const Engine::Transform* lookAt = _lookAt.Get()) {
        const Engine::Vector3 toTarget = lookAt->Position() + _lookAtOffset - pose.position;
        // A target at the camera's own position gives no direction to look in, so the object's
        // rotation stays. The limit is on the squared length, which makes it a distance of 1e-6.
        if (toTarget.SqrMagnitude() > 1e-12f)
            pose.rotation = Engine::Quaternion::LookRotation(toTarget);
    }
    // Uses the rotation before its own noise is applied, so the position noise runs along the
    // steady axes; swapping these two lines would mix the rotation noise into the position.
    pose.position += pose.rotation * _noise.PositionOffset();
    pose.rotation = pose.rotation * _noise.RotationOffset();
    return pose;
}

} // namespace CameraRig
