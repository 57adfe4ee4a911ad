// The player's vibration on/off switch, kept in the settings store.
#pragma once

namespace Core::Feedback {

class VibrationSwitch {
public:
    static constexpr const char* Key = "VibrationAllowed";

    /// On unless the stored value is something other than 1.
    static bool IsVibrationAllowed();
    /// Stores 1 for true and 0 for false.
    static void SetVibrationAllowed(bool allowed);
};

} // namespace Core::Feedback
