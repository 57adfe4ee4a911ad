// Starts the social SDK and reports the app's activation to it.
#pragma once

namespace SDK {

class SocialSdkInit {
public:
    static constexpr const char* InitFailedMessage = "Failed to Initialize the Social SDK";

    /// Reports the activation at once when the SDK is already up; otherwise initialises it, and the activation
    /// follows its done callback. While the SDK's own screens cover the game, the game's time stands still.
    static void Initialize();

private:
    static void OnInitComplete();
    static void OnHideUnity(bool isGameShown);
};

} // namespace SDK
