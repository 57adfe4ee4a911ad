// Writes bench/RESULTS.md from the JSON output of one `make bench` run: each figure beside its yardstick, the ratio
// between them, the target where there is one, and the machine the run was made on.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/utsname.h>

namespace {

using nlohmann::json;

/// One benchmark's result: the median of its repetitions when there are several.
std::map<std::string, json> Load(const std::filesystem::path& folder) {
    std::map<std::string, json> runs;
    // Only files directly in the folder are read, and the standard leaves their order open. Where
    // two files hold the same run, a later median replaces an earlier one.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // Spreads of counters that are always zero come out as nan, which JSON has no word for.
        const std::string cleaned =
            std::regex_replace(text.str(), std::regex(R"(:\s*-?(nan|inf|infinity)\b)", std::regex::icase), ": null");
        // With exceptions turned off, a broken or half-written file gives a discarded value and is
        // skipped, so the other files still reach the report.
        json doc = json::parse(cleaned, nullptr, false);
        if (doc.is_discarded() || !doc.contains("benchmarks"))
            continue;
        for (const json& b : doc["benchmarks"]) {
            // Google Benchmark adds a suffix to the name of an aggregate, as in "X_median", but
            // keeps the plain "X" in run_name. Keying on run_name gives repetitions and their
            // median the same key.
            const std::string name = b.value("run_name", b.value("name", ""));
            const std::string aggregate = b.value("aggregate_name", "");
            // A median replaces whatever is stored, while a plain entry is taken only when the
            // name is still free. With three repetitions the first goes in, the next two are
            // ignored and the median then takes its place. Other aggregates, such as the mean,
            // never get in, and a run made once keeps its single entry.
            if (aggregate == "median" || (aggregate.empty() && !runs.count(name)))
                runs[name] = b;
        }
    }
    return runs;
}

// Looks up one number of one run. The map has to stay ordered, because the search by prefix relies
// on names that share a beginning lying next to each other.
struct Figures {
    std::map<std::string, json> runs;

    /// Seconds per iteration (field "time") or a counter; NaN when the run is missing.
    double Get(const std::string& run, const std::string& field) const {
        auto it = runs.find(run);
        // A run with a fixed iteration count is named "Name/iterations:N".
        if (it == runs.end())
            it = runs.lower_bound(run + "/");
        // lower_bound gives the next key in order even when it belongs to another benchmark, so
        // the prefix is checked here. Asking for "LoadLevel" accepts "LoadLevel/iterations:5" but
        // not "LoadLevelTwo". When several keys share the prefix, the first in order answers.
        if (it == runs.end() || (it->first.rfind(run + "/", 0) != 0 && it->first != run))
            return std::nan("");
        const json& b = it->second;
        if (field == "time") {
            const std::string unit = b.value("time_unit", "ns");
            // A time of 250 with unit "us" becomes 250 × 1e-6 = 0.00025 s. Any unit not named here
            // counts as nanoseconds.
            const double scale = unit == "s" ? 1.0 : unit == "ms" ? 1e-3 : unit == "us" ? 1e-6 : 1e-9;
            return b.value("real_time", std::nan("")) * scale;
        }
        // A counter that Load turned into null is not a number, so it comes back as NaN and is
        // printed as "not measured" instead of throwing.
        return b.contains(field) && b[field].is_number() ? b[field].get<double>() : std::nan("");
    }
};

constexpr double FrameSeconds = 1.0 / 60.0;

// Takes seconds and picks the unit by size: 0.00025 gives "250.00 µs", 0.00000004 gives "40.0 ns",
// and zero falls through to "0.0 ns".
std::string Seconds(double s) {
    if (std::isnan(s))
        return "not measured";
    char text[64];
    if (s >= 1e-3)
        std::snprintf(text, sizeof text, "%.2f ms", s * 1e3);
    else if (s >= 1e-6)
        std::snprintf(text, sizeof text, "%.2f µs", s * 1e6);
    else
        std::snprintf(text, sizeof text, "%.1f ns", s * 1e9);
    return text;
}

// The format must hold exactly one conversion for a double, since it goes straight to snprintf.
std::string Number(double v, const char* format = "%.0f") {
    if (std::isnan(v))
        return "not measured";
    char text[64];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// A missing run makes the quotient NaN and a zero divisor can make it infinite; both become a
// dash, so callers divide without checking first.
std::string Ratio(double v, const std::string& meaning) {
    if (std::isnan(v) || std::isinf(v))
        return "—";
    // Large ratios drop the decimal: 12.34 is printed as "12.3×" and 123.4 as "123×".
    return Number(v, v >= 100 ? "%.0f" : "%.1f") + "× " + meaning;
}

std::string Machine() {
    std::string cpu = "unknown processor";
    std::ifstream info("/proc/cpuinfo");
    for (std::string line; std::getline(info, line);)
        if (line.rfind("model name", 0) == 0) {
            // The line reads "model name", a tab, a colon, a space and then the text, so two
            // characters past the colon is where the processor's name starts. It repeats for each
            // logical processor, hence the break after the first.
            cpu = line.substr(line.find(':') + 2);
            break;
        }
    std::string load;
    // Only the first word is read, which on Linux is the average over the last minute.
    std::ifstream("/proc/loadavg") >> load;
    // Zeroed first, so that the names are empty strings if uname fails.
    utsname u{};
    uname(&u);
    std::ostringstream out;
    out << cpu << ", " << std::thread::hardware_concurrency() << " hardware threads, " << u.sysname << " " << u.release
        << ", load average " << load << " at the end of the run, built with GCC " << __VERSION__ << " (RelWithDebInfo)";
    return out.str();
}

std::string Today() {
    std::time_t now = std::time(nullptr);
    char text[32];
    // gmtime rather than localtime, because the format prints "UTC" as fixed text.
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", std::gmtime(&now));
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: results_table JSON_FOLDER RESULTS.md\n";
        return 2;
    }
    const Figures f{Load(argv[1])};
    // The whole report is built in memory before the output file is touched, since the old file
    // still has to be read for the part that is kept.
    std::ostringstream md;
    md << "# Benchmark results\n\n"
       << "Written by `make bench` (" << Today() << ") from one run of the programs in `bench/`; each pair below "
       << "ran in the same process, interleaved, median of three repetitions.\n\n"
       << "Machine: " << Machine() << ".\n\n"
       << "The machine is shared and was loaded while the figures were taken: absolute times move from run to run; "
       << "the ratios, measured side by side in one run, are what count.\n\n";

    md << "| What | Figure | Yardstick | Ratio | Target |\n|---|---|---|---|---|\n";
    // The texts go in as they are, so a vertical bar inside one would start a new cell.
    auto row = [&](const std::string& what, const std::string& figure, const std::string& yardstick,
                   const std::string& ratio, const std::string& target) {
        md << "| " << what << " | " << figure << " | " << yardstick << " | " << ratio << " | " << target << " |\n";
    };

    // Figures beside their yardsticks. `Faster`: the ratio is yardstick / figure; otherwise figure / yardstick.
    struct Pair {
        const char* what;
        // Run and field names must match what the benchmark programs register. A wrong name raises
        // no error: its cell says "not measured" and the ratio becomes a dash.
        const char* run;
        // The value is printed through Seconds, so a counter named here has to be in seconds, as
        // "time" is after Get has converted it.
        const char* field;
        const char* yardstick;
        const char* yardstickRun;
        const char* yardstickField;
        bool faster;
        const char* ratioMeaning;
        const char* target;
    };
    const Pair pairs[] = {
        {"Steady frame of the shipped game scene", "SteadyGameFrame", "time", "empty frame", "EmptyFrame", "time",
         false, "the empty frame", "≥ 10× cheaper than before (see below)"},
        {"UI layout of the shipped canvases, nothing changed", "LayoutNothingChanged", "time", "everything laid out",
         "LayoutEverything", "time", true, "cheaper", "≤ 2 µs"},
        {"Warm injection, per injected parameter", "BM_InjectWarm", "seconds_per_parameter", "hand-written walk",
         "BM_HandWrittenInjection", "seconds_per_parameter", false, "the hand-written walk", "≤ 40 ns"},
        {"`GetComponent<T>` on a ten-component object (T last)", "GetComponentOfTen", "time", "walk of dynamic_casts",
         "DynamicCastOfTen", "time", true, "faster", "≤ 15 ns"},
        {"Single-float tween, per update", "OursSingleFloat", "seconds_per_update", "tweeny", "TweenySingleFloat",
         "seconds_per_update", true, "faster than tweeny", "≥ 1.5× faster"},
        {"Three-float tween, per update", "OursThreeFloats", "seconds_per_update", "tweeny", "TweenyThreeFloats",
         "seconds_per_update", true, "faster than tweeny", "≥ 2× faster"},
        {"Load of the game scene (files, objects, wake)", "LoadGameScene", "time", "reading its file alone",
         "ParseGameSceneFile", "time", false, "reading the file", "—"},
        {"Load of level 1 (template read and instantiated)", "LoadLevel", "time", "reading its file alone",
         "ParseLevelFile", "time", false, "reading the file", "—"},
    };
    // Kept outside the loop because the running level row further down is measured against it too.
    const double empty = f.Get("EmptyFrame", "time");
    for (const Pair& p : pairs) {
        const double figure = f.Get(p.run, p.field);
        const double yardstick = f.Get(p.yardstickRun, p.yardstickField);
        // With `faster`, a figure of 10 ns beside a yardstick of 30 ns prints "3.0×"; without it,
        // 50 ns beside 10 ns prints "5.0×". The target is only text: nothing compares it with the
        // figure, and missing it does not change the exit code.
        row(p.what, Seconds(figure), std::string(p.yardstick) + ": " + Seconds(yardstick),
            Ratio(p.faster ? yardstick / figure : figure / yardstick, p.ratioMeaning), p.target);
    }

    // Counts that should be zero.
    struct Count {
        const char* what;
        const char* run;
        const char* field;
    };
    const Count counts[] = {
        {"Heap allocations per steady game frame", "SteadyGameFrame", "allocs_per_iteration"},
        {"Heap allocations per warm injection", "BM_InjectWarm", "allocations_per_injection"},
        {"Heap allocations per tween step (10 000 tweens)", "OursSingleFloat", "allocs_per_frame"},
        {"Heap allocations per tween created", "OursSingleFloat", "allocs_per_tween_created"},
    };
    // Three significant digits keep a rare allocation visible: 0.0004 per frame prints as 0.0004,
    // where the default format would round it to 0.
    for (const Count& c : counts)
        row(c.what, Number(f.Get(c.run, c.field), "%.3g"), "—", "—", "0");

    // This counter is already a ratio, so it is printed as both figure and ratio, with no division
    // here.
    const double ratio = f.Get("HeadlessGame", "realtime_ratio");
    row("Headless game on the shipped game scene (beyond start-up)", Number(ratio) + "× real time", "real time",
        Ratio(ratio, "real time"), "≥ 3 000×");
    row("Headless game, whole run of 600 s with start-up",
        Number(f.Get("HeadlessGame", "realtime_ratio_whole_run")) + "× real time",
        "start-up alone: " + Seconds(f.Get("HeadlessGame", "startup_seconds")), "—", "—");
    // Until the bot exists: the creature running level 1 on a scripted drag (motion_bench, another program).
    const double running = f.Get("RunningLevelFrame", "time");
    row("Running level frame, scripted drag instead of the bot (logic + physics)", Seconds(running),
        "empty frame (other program): " + Seconds(empty), Ratio(running / empty, "the empty frame"), "—");
    // Simulated time over computing time: a frame of 1/60 s worked out in 10 µs gives 0.016667 /
    // 0.00001, printed as 1667×.
    row("Running level, headless real-time ratio (1/60 s frames)", Number(FrameSeconds / running) + "× real time",
        "real time", Ratio(FrameSeconds / running, "real time"), "≥ 1 000×");
    row("Full level frame with the autoplay bot", "not measured", "—", "—", "≥ 1 000× real time once the bot exists");

    // The earlier measurements in this paragraph are fixed text, not read from the JSON, so a new
    // run leaves them unchanged.
    md << "\nBefore the layout, type-identity and tween changes (commit e7ab23c), the same steady-frame and "
          "injection programs measured, on this machine under a similar load, 13.7 µs per steady game frame and "
          "259 ns per injected component (86 ns per parameter). The game scene has gained content since (the "
          "creature's motion, the camera rig, physics bodies), so the steady frame now does more than it did then.\n"
          "The full level frame needs the autoplay bot playing a shipped level; the bot is not written yet, so that "
          "row stays empty, and the running level frame (the creature running level 1 on a scripted drag) stands in "
          "for it.\n";

    md << "\n## Every figure of the run\n\n| Benchmark | Time | Counters |\n|---|---|---|\n";
    // The runs come in name order and under their full names, including any "/iterations:N"
    // ending, which Get finds by exact match.
    for (const auto& [name, b] : f.runs) {
        md << "| " << name << " | " << Seconds(f.Get(name, "time")) << " | ";
        bool first = true;
        // Google Benchmark writes counters as plain keys beside its own bookkeeping, so a counter
        // is taken to be any number not named here. Another numeric bookkeeping key would have to
        // be added to this list to stay out of the table. Counters that became null are left out.
        for (const auto& [key, value] : b.items())
            if (value.is_number() && key != "real_time" && key != "cpu_time" && key != "iterations" &&
                key != "repetitions" && key != "repetition_index" && key != "threads" && key != "family_index" &&
                key != "per_family_instance_index") {
                md << (first ? "" : ", ") << key << " " << Number(value.get<double>(), "%.4g");
                first = false;
            }
        md << " |\n";
    }

    // The reliability runs (soak, fuzzing, crash test) are written by hand below the benchmark figures and stay.
    std::string kept;
    {
        // This has to happen before the output stream below is opened, because opening it empties
        // the file. On a first run there is no file, the text is empty and nothing is kept.
        std::ifstream previous(argv[2]);
        std::stringstream text;
        text << previous.rdbuf();
        const std::string old = text.str();
        // The newline in the search ties the match to the start of a line, and it is kept as well.
        // The new figures end with a newline of their own, so one blank line stands before the
        // heading, however often the report is rewritten.
        if (const std::size_t at = old.find("\n## Reliability runs"); at != std::string::npos)
            kept = old.substr(at);
    }
    std::ofstream out(argv[2]);
    out << md.str() << kept;
    // A path that cannot be opened leaves the stream in a failed state, which ends the program
    // with 1; wrong arguments end it with 2.
    if (!out) {
        std::cerr << "cannot write " << argv[2] << "\n";
        return 1;
    }
    // The console gets only the new figures, without the part carried over from the old file.
    std::cout << md.str();
    return 0;
}
