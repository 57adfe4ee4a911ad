// The short, strong shake of the run camera when a wrong element is picked.
#pragma once

#include "platform/camera/virtual_camera.h"
#include "platform/engine/core/behaviour.h"

namespace Core::Feedback {

class CameraShakeWrongElement final : public Engine::Behaviour {
public:
    static constexpr float Gain = 2.0f;

    /// Binds the camera on its object (or the one it sits under) and silences its noise.
    void Start() override;
    /// Shakes for `_durationShake` seconds. Shakes overlap: the first one to end stops the noise.
    void StartShakeRoutine();

private:
    static const Reflect::Registrar _registration;

    Engine::Routine ShakeRoutine();
    void SetGains(float amplitude, float frequency);

    /// Seconds.
    float _durationShake = 0.3f;
    Engine::Ref<CameraRig::VirtualCamera> _virtualCamera;
};

} // namespace Core::Feedback
