// The constant turn.
#include "track/obstacles/rotation_animation.h"

#include "platform/engine/core/time.h"

namespace Core::TrackObjects {

// Turns its object every frame by _rotation times the frame time, in the axes chosen by _space. At
// 90 degrees per second a 0.02 second frame adds 1.8 degrees.
const Reflect::Registrar RotationAnimation::_registration =
    Reflect::Class<RotationAnimation>("Core::TrackObjects::RotationAnimation")
        .Base<Engine::Behaviour>()
        .Field("_rotation", &RotationAnimation::_rotation)
        .Field("_space", &RotationAnimation::_space);

void RotationAnimation::Update() {
    GetTransform()->Rotate(_rotation * Engine::Time::DeltaTime(), _space);
}

} // namespace Core::TrackObjects
