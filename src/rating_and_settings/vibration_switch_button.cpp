// The vibration button.
#include "rating_and_settings/vibration_switch_button.h"

#include "feedback/vibration_switch.h"

namespace Core::UI {

// Flips the vibration setting and mirrors it in an icon. The button keeps no state of its own:
// ShowState reads the setting back from VibrationSwitch on waking and after each press.
const Reflect::Registrar VibrationSwitchButton::_registration =
    Reflect::Class<VibrationSwitchButton>("Core::UI::VibrationSwitchButton")
        .Base<Engine::Behaviour>()
        .Field("_iconBlockStick", &VibrationSwitchButton::_iconBlockStick)
        .Method("SwitchVibration", &VibrationSwitchButton::SwitchVibration);

void VibrationSwitchButton::Awake() {
    ShowState();
}

void VibrationSwitchButton::SwitchVibration() {
    Feedback::VibrationSwitch::SetVibrationAllowed(!Feedback::VibrationSwitch::IsVibrationAllowed());
    ShowState();
}

// Nothing else here redraws the icon, so a change made elsewhere shows only after the next press
// or waking.
void VibrationSwitchButton::ShowState() {
    if (_iconBlockStick)
        _iconBlockStick->SetActive(!Feedback::VibrationSwitch::IsVibrationAllowed());
}

} // namespace Core::UI
