// Noise channels sampled from the engine's Perlin noise.
#include "platform/camera/noise_stage.h"

#include "platform/engine/math/mathf.h"

namespace CameraRig {

using Engine::Vector3;

// Turns the phase that Advance builds up into a position offset and a rotation offset, by reading
// Perlin noise at that phase on a separate row for each axis. Reading changes nothing, so both
// offsets repeat until the phase moves.
const Reflect::Registrar NoiseStage::_registration = Reflect::Class<NoiseStage>("CameraRig::NoiseStage")
                                                         .Field("amplitudeGain", &NoiseStage::amplitudeGain)
                                                         .Field("frequencyGain", &NoiseStage::frequencyGain)
                                                         .Field("positionAmplitude", &NoiseStage::positionAmplitude)
                                                         .Field("rotationAmplitude", &NoiseStage::rotationAmplitude)
                                                         .Field("frequency", &NoiseStage::frequency);

Vector3 NoiseStage::Channels(float row) const {
    // Stretches noise of roughly 0 to 1 around zero, so the camera sways both ways: 0.75 becomes
    // 0.5 and 0.25 becomes -0.5.
    auto channel = [&](float r) { return Engine::Mathf::PerlinNoise(_phase, r) * 2.0f - 1.0f; };
    return {channel(row + 0.31f), channel(row + 7.73f), channel(row + 13.17f)};
}

Vector3 NoiseStage::PositionOffset() const {
    return Vector3::Scale(positionAmplitude, Channels(0.0f)) * amplitudeGain;
}

Engine::Quaternion NoiseStage::RotationOffset() const {
    // Starts at row 29 where the position starts at 0, so the two offsets don't follow the same
    // curves.
    return Engine::Quaternion::Euler(Vector3::Scale(rotationAmplitude, Channels(29.0f)) * amplitudeGain);
}

} // namespace CameraRig
