// The profile-driven camera shake.
#include "feedback/camera_shaker.h"

#include "platform/engine/core/time.h"
#include "platform/engine/math/mathf.h"

namespace Core::Feedback {

// Drives a shake in three stages: Shake stores the profile and schedules the start,
// ShakeUsingProfile sets the gains and the timer, and Update fades the amplitude frame by frame.
const Reflect::Registrar CameraShaker::_registration = Reflect::Class<CameraShaker>("Core::Feedback::CameraShaker")
                                                           .Base<Engine::Behaviour>()
                                                           .Field("_vcam", &CameraShaker::_vcam)
                                                           .Field("_shakeProfile", &CameraShaker::_shakeProfile);

CameraRig::NoiseStage* CameraShaker::Noise() const {
    return _vcam ? _vcam->GetNoise() : nullptr;
}

void CameraShaker::Shake(ShakeProfile* profile) {
    if (!_vcam)
        _vcam = GetComponentInParent<CameraRig::VirtualCamera>();
    if (!profile)
        return;
    // The scheduled method takes no argument, so it uses whichever profile this field holds when
    // the delay ends.
    _shakeProfile = profile;
    Invoke(&CameraShaker::ShakeUsingProfile, profile->delay);
}

void CameraShaker::ShakeUsingProfile() {
    ShakeProfile* profile = _shakeProfile.Get();
    CameraRig::NoiseStage* noise = Noise();
    if (!profile || !noise)
        return;
    noise->frequencyGain = profile->frequency;
    noise->amplitudeGain = profile->intensity;
    // Copied from the profile because Shake may replace `_shakeProfile` while this fade is still
    // running.
    _fadeIntensity = profile->intensity;
    _fadeTime = profile->time;
    _shakeTimer = profile->time;
}

void CameraShaker::Update() {
    if (_shakeTimer <= 0.0f)
        return;
    _shakeTimer -= Engine::Time::DeltaTime();
    // With intensity 1, time 0.5 and 0.2 seconds left, Lerp gets 0.6 and gives 0.4. The last step
    // writes exactly 0; the frequency gain is left as it was.
    if (CameraRig::NoiseStage* noise = Noise())
        noise->amplitudeGain =
            _shakeTimer > 0.0f ? Engine::Mathf::Lerp(_fadeIntensity, 0.0f, 1.0f - _shakeTimer / _fadeTime) : 0.0f;
}

} // namespace Core::Feedback
