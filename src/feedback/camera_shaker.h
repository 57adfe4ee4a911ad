// Shakes a virtual camera through its noise stage by a profile: after the profile's delay the gains jump to its
// values, then the amplitude fades to nothing over the profile's time.
#pragma once

#include "feedback/shake_profile.h"
#include "platform/camera/virtual_camera.h"
#include "platform/engine/core/behaviour.h"

namespace Core::Feedback {

class CameraShaker : public Engine::Behaviour {
public:
    void Update() override;

    CameraRig::VirtualCamera* VirtualCamera() const { return _vcam.Get(); }
    float ShakeTimer() const { return _shakeTimer; }

protected:
    CameraShaker() = default;
    /// Binds the camera on first use (on its object, or the one it sits under); a null profile shakes nothing. A shake
    /// asked for while one runs takes over when its own delay has passed; until then the old one goes on fading.
    void Shake(ShakeProfile* profile);

private:
    static const Reflect::Registrar _registration;

    void ShakeUsingProfile();
    CameraRig::NoiseStage* Noise() const;

    Engine::Ref<CameraRig::VirtualCamera> _vcam;
    Engine::Ref<ShakeProfile> _shakeProfile;
    /// The values the running fade started from, so that a newer profile waiting for its delay leaves it alone.
    float _fadeIntensity = 0.0f;
    float _fadeTime = 0.0f;
    float _shakeTimer = 0.0f;
};

} // namespace Core::Feedback
