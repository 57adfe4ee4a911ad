// The headless game as a player's machine runs it: the evorun program for a stretch of simulated time, against
// the same program with no time to simulate (its start-up alone). The steady figure is simulated seconds per
// second of the run beyond start-up; real time is its yardstick.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr double SimulatedSeconds = 600.0;

/// Wall seconds of one run of the program; throws when it cannot be started or fails.
double RunSeconds(double simulated) {
    static const std::filesystem::path dataDir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "evorun-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary directory");
        return std::filesystem::path(pattern);
    }();
    std::vector<std::string> args{EVORUN_BINARY, "--headless",     "--seconds", std::to_string(simulated),
                                  "--data-dir",  dataDir.string(), "--log",     (dataDir / "log.txt").string()};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + args[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(args[0] + " failed");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void HeadlessGame(benchmark::State& state) {
    double startUp = 0.0;
    double whole = 0.0;
    for (auto _ : state) {
        startUp += RunSeconds(0.0);
        whole += RunSeconds(SimulatedSeconds);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["startup_seconds"] = startUp / n;
    state.counters["realtime_ratio_whole_run"] = SimulatedSeconds * n / whole;
    state.counters["realtime_ratio"] = SimulatedSeconds * n / (whole - startUp);
}
BENCHMARK(HeadlessGame)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
