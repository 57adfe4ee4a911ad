// The haptics library: the predefined haptic types, play requests, their record and a pluggable output.
#pragma once

#include <vector>

#include "platform/reflect/registration.h"

namespace Haptics {

enum class HapticTypes {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None
};

struct HapticOptions {
    /// Play a plain vibration where the device has no haptic engine.
    bool fallbackToVibrate = false;
    /// Also rumble a connected game controller.
    bool controllerRumble = false;
};

struct HapticRequest {
    HapticTypes type = HapticTypes::None;
    HapticOptions options;
    int frame = 0;
    /// Unscaled seconds since start.
    float time = 0.0f;
};

/// Where requests go besides the record (the desktop build's controller rumble).
class HapticOutput {
public:
    virtual ~HapticOutput() = default;
    virtual void Play(HapticTypes type, const HapticOptions& options) = 0;
};

class HapticPlayer {
public:
    /// Records the request; every type but None also goes to the output.
    static void Play(HapticTypes type, HapticOptions options = {});
    /// Every request since start or the last clear, in order.
    static const std::vector<HapticRequest>& Requests();
    static void ClearRequests();
    /// Not owned; null removes it. Kept across engine resets.
    static void SetOutput(HapticOutput* output);
};

} // namespace Haptics
