// The noise stage of a virtual camera: smooth noise on its position and rotation, scaled by two gains.
#pragma once

#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector3.h"
#include "platform/reflect/registration.h"

namespace CameraRig {

class NoiseStage {
public:
    /// Scales both amplitudes; 0 switches the noise off.
    float amplitudeGain = 1.0f;
    /// Scales the speed at which the noise moves; 0 freezes it where it is.
    float frequencyGain = 1.0f;
    /// World units along the camera's own axes at gain 1.
    Engine::Vector3 positionAmplitude;
    /// Degrees about the camera's own axes at gain 1.
    Engine::Vector3 rotationAmplitude = {1, 1, 0};
    /// Noise cycles per second at gain 1.
    float frequency = 1.0f;

    /// Moves the noise on by `deltaTime` seconds.
    void Advance(float deltaTime) { _phase += deltaTime * frequency * frequencyGain; }
    Engine::Vector3 PositionOffset() const;
    Engine::Quaternion RotationOffset() const;
    float Phase() const { return _phase; }

private:
    static const Reflect::Registrar _registration;
    /// Each axis reads its own row of the noise field, in [-1, 1].
    Engine::Vector3 Channels(float row) const;

    float _phase = 0.0f;
};

} // namespace CameraRig
