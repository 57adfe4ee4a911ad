// The vibration switch.
#include "feedback/vibration_switch.h"

#include "platform/engine/settings/settings.h"

namespace Core::Feedback {

// Keeps the switch as one integer under `Key`; a missing entry reads as 1, which means on.
bool VibrationSwitch::IsVibrationAllowed() {
    return Engine::Settings::GetInt(Key, 1) == 1;
}

void VibrationSwitch::SetVibrationAllowed(bool allowed) {
    Engine::Settings::SetInt(Key, allowed ? 1 : 0);
}

} // namespace Core::Feedback
