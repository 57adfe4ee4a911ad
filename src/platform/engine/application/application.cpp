// Application services.
#include "platform/engine/application/application.h"

#include <cctype>

#include <spawn.h>
#include <sys/wait.h>

#include "platform/engine/core/debug.h"
#include "platform/engine/core/runtime.h"

// Holds process-wide application flags and opens web addresses through a replaceable launcher. The
// state lives in one function-local object that the static methods read and write without locking.
// OpenURL first checks the address with IsOpenableUrl, then hands a program and argument list to
// the current opener, which is Spawn unless SetUrlOpener replaced it.
extern char** environ;

namespace Engine {
namespace {

// Starts the program without a shell and reaps it; the browser keeps running on its own.
bool Spawn(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    // The pointers borrow the strings' own buffers, so argv has to outlive the spawn call.
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // The argument array must end in a null pointer, since no count is passed.
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
        return false;
    int status = 0;
    // Blocks until the launched program exits; success means a normal exit with status 0, not
    // merely a successful start.
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct AppState {
    bool playing = true;
    bool developerBuild = false;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::function<bool(const std::vector<std::string>&)> opener = Spawn;
};

AppState& A() {
    static AppState a;
    return a;
}

} // namespace

bool Application::IsPlaying() {
    return A().playing;
}
void Application::SetPlaying(bool playing) {
    A().playing = playing;
}

bool Application::IsDeveloperBuild() {
    return A().developerBuild;
}
void Application::SetDeveloperBuild(bool developerBuild) {
    A().developerBuild = developerBuild;
}

bool Application::IsOpenableUrl(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8))
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::size_t rest;
    if (lower.rfind("https://", 0) == 0)
        rest = 8;
    else if (lower.rfind("http://", 0) == 0)
        rest = 7;
    else
        return false;
    // Requires at least one character after the scheme, which also keeps url[rest] below in range.
    if (url.size() <= rest || url.size() > 2048)
        return false;
    // The unsigned cast keeps bytes above 0x7f from comparing as negative and being refused as
    // control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            return false;
    return url[rest] != '/' && url[rest] != '-';
}

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        Debug::LogWarning("OpenURL refused '" + url + "': only http and https addresses are opened");
        return false;
    }
    return A().opener({"xdg-open", url});
}

void Application::SetUrlOpener(std::function<bool(const std::vector<std::string>&)> opener) {
    // An empty function restores Spawn, so the stored opener can be called without a check.
    A().opener = opener ? std::move(opener) : std::function<bool(const std::vector<std::string>&)>(Spawn);
}

NetworkReachability Application::InternetReachability() {
    return A().reachability;
}
void Application::SetInternetReachability(NetworkReachability reachability) {
    A().reachability = reachability;
}

} // namespace Engine
