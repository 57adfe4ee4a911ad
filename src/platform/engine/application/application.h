// Application services: the play-mode and developer-build flags, opening web pages and network reachability.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    /// True in the running game (desktop and headless) and by default; tests and design-time tools switch it off
    /// to reach the editor-only paths.
    static bool IsPlaying();
    static void SetPlaying(bool playing);

    /// Whether the developer's tools are in the game: objects tagged `EditorOnlyTag` are left out of every scene and
    /// template loaded while it is off (the default; the project file or `--dev` turn it on).
    static bool IsDeveloperBuild();
    static void SetDeveloperBuild(bool developerBuild);
    static constexpr const char* EditorOnlyTag = "EditorOnly";

    /// Opens an http or https address in the desktop's browser through `xdg-open` (no shell). Anything else is
    /// refused with a warning. False when refused or when the browser could not be started.
    static bool OpenURL(const std::string& url);
    /// Replaces the launcher (tests, the headless runner): receives the program and its argument vector.
    static void SetUrlOpener(std::function<bool(const std::vector<std::string>& argv)> opener);
    /// True for a well-formed http:// or https:// address without control characters or spaces.
    static bool IsOpenableUrl(const std::string& url);

    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
};

} // namespace Engine
