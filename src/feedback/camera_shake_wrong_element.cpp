// The wrong-element shake.
#include "feedback/camera_shake_wrong_element.h"

namespace Core::Feedback {

// Shakes the camera by holding both noise gains at a constant level for a set time and then
// zeroing them. Start has to find the camera first.
const Reflect::Registrar CameraShakeWrongElement::_registration =
    Reflect::Class<CameraShakeWrongElement>("Core::Feedback::CameraShakeWrongElement")
        .Base<Engine::Behaviour>()
        .Field("_durationShake", &CameraShakeWrongElement::_durationShake)
        .Method("StartShakeRoutine", &CameraShakeWrongElement::StartShakeRoutine);

void CameraShakeWrongElement::Start() {
    _virtualCamera = GetComponentInParent<CameraRig::VirtualCamera>();
    SetGains(0.0f, 0.0f);
}

void CameraShakeWrongElement::SetGains(float amplitude, float frequency) {
    // Without a camera the shake routine still runs and waits, but changes nothing.
    if (!_virtualCamera)
        return;
    CameraRig::NoiseStage* noise = _virtualCamera->GetNoise();
    noise->amplitudeGain = amplitude;
    noise->frequencyGain = frequency;
}

void CameraShakeWrongElement::StartShakeRoutine() {
    StartRoutine(ShakeRoutine());
}

Engine::Routine CameraShakeWrongElement::ShakeRoutine() {
    SetGains(0.0f, 0.0f);
    SetGains(Gain, Gain);
    // The gains stay at `Gain` for the whole wait, with no fade: by default 2 for 0.3 seconds,
    // then 0.
    co_await Engine::WaitSeconds{_durationShake};
    SetGains(0.0f, 0.0f);
}

} // namespace Core::Feedback
