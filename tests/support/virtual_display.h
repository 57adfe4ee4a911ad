// A display for the tests and benchmarks that draw: the one in $DISPLAY, else an Xvfb of this process's own,
// started on the first call and stopped when the process ends.
#pragma once

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace EvorunTest {

class VirtualDisplay {
public:
    /// ":N", or empty when there is no display and Xvfb could not start (`Problem()` says why).
    static const std::string& Name() { return Instance()._name; }
    static const std::string& Problem() { return Instance()._problem; }
    /// Sets DISPLAY for this process (and the programs it starts) when a display could be had.
    static bool Export() {
        if (Name().empty())
            return false;
        setenv("DISPLAY", Name().c_str(), 1);
        return true;
    }

    /// Keeps the OpenGL driver's libraries loaded until the process ends, so that the leak checker's report at exit
    /// can still name them (a closed library's frames show as unknown and cannot be told apart from ours).
    static void KeepGraphicsDriversLoaded() {
        dl_iterate_phdr(
            [](dl_phdr_info* info, std::size_t, void*) {
                const std::string name = info->dlpi_name ? info->dlpi_name : "";
                for (const char* part : {"_dri.so", "libGLX_mesa", "libglapi", "libLLVM", "libEGL_mesa", "libgallium"})
                    if (name.find(part) != std::string::npos)
                        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                return 0;
            },
            nullptr);
    }

private:
    VirtualDisplay() {
        const char* display = std::getenv("DISPLAY");
        if (display && *display) {
            _name = display;
            return;
        }
        int fds[2];
        if (pipe(fds) != 0) {
            _problem = "no pipe for Xvfb";
            return;
        }
        // Xvfb picks a free display number itself and writes it to the pipe once it accepts clients.
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args{"Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawnp(&_pid, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (spawned != 0) {
            _pid = 0;
            close(fds[0]);
            _problem = "no display and Xvfb could not be started (is the xvfb package installed?)";
            return;
        }
        std::string number;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{fds[0], POLLIN, 0};
            if (poll(&p, 1, 200) <= 0)
                continue;
            char c = 0;
            if (read(fds[0], &c, 1) != 1 || c == '\n')
                break;
            number += c;
        }
        close(fds[0]);
        if (number.empty()) {
            _problem = "Xvfb did not start";
            Stop();
            return;
        }
        _name = ":" + number;
    }
    ~VirtualDisplay() { Stop(); }

    void Stop() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
            _pid = 0;
        }
    }

    static VirtualDisplay& Instance() {
        static VirtualDisplay display;
        return display;
    }

    std::string _name;
    std::string _problem;
    pid_t _pid = 0;
};

} // namespace EvorunTest
