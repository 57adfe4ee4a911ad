// The camera turn.
#include "player/motion/camera_rotation.h"

#include <cmath>

#include "platform/engine/core/time.h"
#include "platform/engine/math/mathf.h"

namespace Core::Player::Motion {

// Turns the camera towards a stored copy of the source's rotation, then forces the local pitch.
// The stored copy is refreshed while the yaw gap is wide enough, so small wobbles of the source
// leave the target alone.
const Reflect::Registrar CameraRotation::_registration =
    Reflect::Class<CameraRotation>("Core::Player::Motion::CameraRotation")
        .Base<Engine::Behaviour>()
        .Field("_source", &CameraRotation::_source)
        .Field("_angularSpeed", &CameraRotation::_angularSpeed)
        .Field("_xAngle", &CameraRotation::_xAngle)
        .Field("_minimalAngleDifference", &CameraRotation::_minimalAngleDifference);

void CameraRotation::LateUpdate() {
    Engine::Transform* own = GetTransform();
    if (const Engine::Transform* source = _source.Get()) {
        const float diff = Engine::Mathf::DeltaAngle(source->EulerAngles().y, own->EulerAngles().y);
        if (std::fabs(diff) >= _minimalAngleDifference)
            _previousTargetRotation = source->Rotation();
    }
    // Runs inside the dead zone too: with a 5 degree threshold and a 3 degree gap, the camera
    // still finishes turning to the stored rotation.
    if (_previousTargetRotation)
        own->SetRotation(Engine::Quaternion::RotateTowards(own->Rotation(), *_previousTargetRotation,
                                                           _angularSpeed * Engine::Time::DeltaTime()));
    const Engine::Vector3 local = own->LocalEulerAngles();
    // The turn above also alters pitch, so it is overwritten last.
    own->SetLocalEulerAngles({_xAngle, local.y, local.z});
}

} // namespace Core::Player::Motion
