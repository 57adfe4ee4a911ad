// The social SDK: initialisation with its callbacks, the shown/hidden callback and app activation reports.
#pragma once

#include <functional>

namespace SocialSdk {

struct SocialSimulation {
    /// Unscaled seconds from the initialise call to its done callback.
    float initDelay = 0.1f;
    bool failInitialization = false;
};

/// Callbacks arrive on the main thread at the start of a later frame, never inside the call that caused them.
/// The engine reset clears everything.
class SocialClient {
public:
    static bool IsInitialized();
    /// `onHideUnity` receives true when the game is shown again and false when the SDK's screens hide it.
    static void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideUnity);
    static void ActivateApp();
    static int ActivationCount();

    static void SetSimulation(const SocialSimulation& simulation);
    /// Simulates the SDK's own screens covering (false) or uncovering (true) the game.
    static void SimulateGameShown(bool isGameShown);

    /// Delivers the callbacks that are due; the frame calls it after the input state is updated.
    static void DeliverDue();
};

} // namespace SocialSdk
