// Command-line parsing.
#include "app/run_options.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "app/input_script_file.h"
#include "app/resource_locator.h"
#include "platform/engine/screen/screen.h"

namespace App {
namespace {

/// Simulated seconds of a run that gives neither `--frames` nor `--seconds`.
constexpr double DefaultSeconds = 3.0;
// A whole number of frames can divide a hair above that number (0.02f is a hair below 0.02); without the
// tolerance the run would get one frame too many.
constexpr double FrameCountTolerance = 1e-6;

int ParseInt(const std::string& option, const std::string& text) {
    int value = 0;
    // from_chars ignores the locale and accepts neither leading spaces nor a plus sign. Comparing
    // the end pointer refuses trailing text, so "12abc" fails although 12 was read, and a number
    // too large for int comes back as an error code.
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size())
        throw std::invalid_argument(option + ": '" + text + "' is not a whole number");
    return value;
}

double ParseNumber(const std::string& option, const std::string& text) {
    double value = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan". The isfinite test refuses them here, because the
    // range checks of the callers compare with < and >, which are both false for a NaN and would
    // let it through.
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(value))
        throw std::invalid_argument(option + ": '" + text + "' is not a number");
    return value;
}

Engine::SettingEntry ParsePref(const std::string& text) {
    // The split is at the first '=', so a string value may contain further ones, while a key
    // cannot.
    auto eq = text.find('=');
    // The size test comes before the look at eq + 2, which keeps that index inside the text. For
    // "a=i:5" eq is 1, the kind is at 2, the colon at 3 and the value starts at 4. "a=s:" passes
    // with an empty value, which suits a string; ParseInt and ParseNumber refuse an empty one.
    if (eq == std::string::npos || eq == 0 || text.size() < eq + 3 || text[eq + 2] != ':')
        throw std::invalid_argument("--pref: '" + text + "' is not KEY=i:VALUE, KEY=f:VALUE or KEY=s:VALUE");
    std::string key = text.substr(0, eq);
    char kind = text[eq + 1];
    std::string value = text.substr(eq + 3);
    if (kind == 'i')
        return {key, ParseInt("--pref " + key, value)};
    if (kind == 'f') {
        double d = ParseNumber("--pref " + key, value);
        // Checked before the cast, since converting a double beyond the float range is undefined.
        // The limit sits just under the largest float, about 3.4028e38.
        if (std::fabs(d) > 3.4e38)
            throw std::invalid_argument("--pref " + key + ": '" + value + "' is out of the float range");
        return {key, static_cast<float>(d)};
    }
    if (kind == 's')
        return {key, value};
    throw std::invalid_argument("--pref: '" + text + "' has no type prefix i:, f: or s:");
}

std::pair<int, int> ParseSize(const std::string& option, const std::string& text) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos)
        throw std::invalid_argument(option + ": '" + text + "' is not WIDTHxHEIGHT");
    // The split is at the first 'x', so "1080x1920" gives 1080 and 1920. In "10x20x30" the second
    // part is "20x30", which ParseInt refuses, as it does an empty side such as in "x1920".
    const int w = ParseInt(option, text.substr(0, x)), h = ParseInt(option, text.substr(x + 1));
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384)
        throw std::invalid_argument(option + ": expected 1 to 16384 pixels each way");
    return {w, h};
}

Engine::Rect ParseSafeArea(const std::string& text) {
    float parts[4];
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = text.find(',', start);
        // The first three numbers must be followed by a comma and the fourth must not, and one
        // comparison covers both. "0,0,1080" fails at i = 2 for lack of a comma; "0,0,1,1,5" fails
        // at i = 3 because one is left over.
        if ((i < 3) == (comma == std::string::npos))
            throw std::invalid_argument("--safe-area: '" + text + "' is not X,Y,WIDTH,HEIGHT");
        // For the fourth number comma is npos, and npos - start is still at least as long as what
        // remains, so substr runs to the end. The start computed from npos afterwards wraps to 0
        // but is not used, as the loop is over.
        parts[i] = static_cast<float>(ParseNumber("--safe-area", text.substr(start, comma - start)));
        start = comma + 1;
    }
    // Only the size can be judged here. Whether the area lies inside the screen is left to
    // CheckSafeArea, once the screen size is known.
    if (parts[2] < 0 || parts[3] < 0)
        throw std::invalid_argument("--safe-area: the width and height cannot be negative");
    return Engine::Rect(parts[0], parts[1], parts[2], parts[3]);
}

// "fill=0.5,load=1,init=0.2,watch=1,outcome=reward|hidden|failed,click=1,seed=7": any subset, any order.
AdsSdk::AdSimulation ParseAds(const std::string& text) {
    // Settings that the text does not name keep the defaults of AdSimulation; when a name is
    // repeated, the later value overwrites the earlier.
    AdsSdk::AdSimulation sim;
    std::size_t start = 0;
    // The comparison includes the end of the text so that a trailing comma is refused rather than
    // ignored: after "load=1," start is 7, equal to the size, and the empty item fails the
    // NAME=VALUE test.
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::size_t eq = item.find('=');
        if (eq == std::string::npos)
            throw std::invalid_argument("--ads: '" + item + "' is not NAME=VALUE");
        const std::string name = item.substr(0, eq), value = item.substr(eq + 1);
        // Shared by load, init and watch, so the three latencies have the same range. It reads
        // name and value by reference and is called within the same pass of the loop.
        auto seconds = [&] {
            double d = ParseNumber("--ads " + name, value);
            if (d < 0 || d > 3600)
                throw std::invalid_argument("--ads " + name + ": expected 0 to 3600 seconds");
            return static_cast<float>(d);
        };
        if (name == "fill") {
            // The range is checked on the double, before it is narrowed to the float that the
            // simulation holds.
            double d = ParseNumber("--ads fill", value);
            if (d < 0 || d > 1)
                throw std::invalid_argument("--ads fill: expected a chance from 0 to 1");
            sim.fillRate = static_cast<float>(d);
        } else if (name == "load")
            sim.loadLatency = seconds();
        else if (name == "init")
            sim.initLatency = seconds();
        else if (name == "watch")
            sim.watchDuration = seconds();
        else if (name == "click")
            sim.click = ParseInt("--ads click", value) != 0;
        else if (name == "seed")
            sim.seed = static_cast<std::uint32_t>(ParseInt("--ads seed", value));
        else if (name == "outcome") {
            if (value == "reward")
                sim.showOutcome = AdsSdk::ShowOutcome::RewardThenHidden;
            else if (value == "hidden")
                sim.showOutcome = AdsSdk::ShowOutcome::HiddenWithoutReward;
            else if (value == "failed")
                sim.showOutcome = AdsSdk::ShowOutcome::DisplayFailed;
            else
                throw std::invalid_argument("--ads outcome: expected reward, hidden or failed, not '" + value + "'");
        } else
            throw std::invalid_argument("--ads: unknown setting '" + name + "'");
        // The last item has no comma after it. Without this break, npos + 1 would wrap to 0 and
        // the text would be parsed from the start again without end.
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return sim;
}

/// Refuses an output file that could only be found missing after the run: its folder must exist.
void CheckOutputFile(const char* option, const std::string& path) {
    // An empty path means the option was not given; Parse refuses an empty value, so the two
    // cannot be confused.
    if (path.empty())
        return;
    // Passing an error code keeps the queries from throwing filesystem errors. A query that fails
    // counts as "not a folder", so for the parent folder it ends in the invalid_argument below.
    std::error_code ec;
    const std::filesystem::path file(path);
    if (std::filesystem::is_directory(file, ec))
        throw std::invalid_argument(std::string(option) + ": '" + path + "' is a folder, not a file");
    // A bare name such as "run.log" has an empty parent and goes into the working directory, so
    // there is no folder to check.
    const std::filesystem::path folder = file.parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
        throw std::invalid_argument(std::string(option) + ": the folder '" + folder.string() + "' does not exist");
}

void CheckSafeArea(const Engine::Rect& area, std::pair<int, int> screen) {
    const float w = static_cast<float>(screen.first), h = static_cast<float>(screen.second);
    // Touching the edge is allowed: on a 1080x1920 screen, 0,100,1080,1820 ends exactly at 1920
    // and passes, while a height of 1821 is refused.
    if (area.x < 0 || area.y < 0 || area.x + area.width > w || area.y + area.height > h) {
        // A stream prints the floats briefly, 0.5 as "0.5", where std::to_string would give
        // "0.500000".
        std::ostringstream message;
        message << "--safe-area: " << area.x << "," << area.y << "," << area.width << "," << area.height
                << " is not inside the " << screen.first << "x" << screen.second << " screen";
        throw std::invalid_argument(message.str());
    }
}

} // namespace

int RunOptions::PlannedFrames(float frameTime) const {
    // An explicit frame count is returned as it stands, whatever the frame time; Parse has already
    // held it to 0 to MaxFrames.
    if (frames)
        return *frames;
    // A part of a frame counts as a whole one: 1 second at 0.4 is about 2.5 and gives 3 frames.
    // Zero seconds comes to just under 0 and rounds up to 0 frames.
    const double planned = std::ceil(seconds.value_or(DefaultSeconds) / frameTime - FrameCountTolerance);
    // Written as a negated <= so that a NaN, such as 0 seconds over a frame time of 0, is refused
    // as well. The test must come before the cast below, because converting a double that does not
    // fit an int is undefined.
    if (!(planned <= MaxFrames)) {
        std::ostringstream message;
        message << "--seconds " << seconds.value_or(DefaultSeconds) << " at " << frameTime << " s a frame is "
                << planned << " frames; at most " << MaxFrames << " can run";
        throw std::invalid_argument(message.str());
    }
    return static_cast<int>(planned);
}

// Works in two stages: the loop reads the options one by one and checks each value on its own,
// then the tests after it compare options with one another, so their order on the command line
// does not matter. A repeated option overwrites its earlier value, except --pref, which collects
// entries. --help does not end the parsing, so a bad option beside it still throws.
RunOptions RunOptions::Parse(const std::vector<std::string>& args) {
    RunOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Fetches the option's value and moves i onto it, so the loop's own increment then lands
        // on the next option. It may be called once per option at most; a second call would
        // swallow the following argument. `a` was bound before the move and still names the option
        // in messages.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw std::invalid_argument(a + " needs a value");
            // "--data-dir --headless" is a forgotten value, not a folder named "--headless".
            if (args[i + 1].rfind("--", 0) == 0)
                throw std::invalid_argument(a + " needs a value, not the option '" + args[i + 1] + "'");
            // Refusing empty values lets an empty string in the string fields mean "not given",
            // which the checks after the loop and ResourcesFolder rely on.
            if (args[i + 1].empty())
                throw std::invalid_argument(a + " needs a value, not an empty one");
            return args[++i];
        };
        if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--autoplay" || a.rfind("--autoplay=", 0) == 0) {
            // The skill is taken only from the "=" form, since a value after a space could not be
            // told from the next argument: "--autoplay 0.4" sets skill 1 and then fails on "0.4"
            // as an unknown option.
            o.autoplay = 1.0f;
            if (a.size() > std::string_view("--autoplay").size()) {
                // "--autoplay=0.4" gives "0.4". "--autoplay=" gives an empty text, which
                // ParseNumber refuses instead of falling back to 1.
                const double skill = ParseNumber("--autoplay", a.substr(a.find('=') + 1));
                if (skill < 0 || skill > 1)
                    throw std::invalid_argument("--autoplay: expected a skill from 0 to 1");
                o.autoplay = static_cast<float>(skill);
            }
        } else if (a == "--record")
            o.recordFile = value();
        else if (a == "--balance") {
            // The field is set before its range is tested. That is harmless here because a throw
            // abandons the whole RunOptions, and the same holds for --frames, --seconds and
            // --trace-player.
            o.balance = ParseInt(a, value());
            if (*o.balance < 1 || *o.balance > MaxBalanceRuns)
                throw std::invalid_argument("--balance: expected 1 to " + std::to_string(MaxBalanceRuns) +
                                            " runs a level");
        } else if (a == "--balance-out")
            o.balanceOut = value();
        else if (a == "--headless")
            o.headless = true;
        else if (a == "--data-dir")
            o.dataDir = value();
        else if (a == "--resources")
            o.resourcesDir = value();
        else if (a == "--seed")
            o.seed = ParseInt(a, value());
        else if (a == "--frames") {
            o.frames = ParseInt(a, value());
            // Zero is a valid count here, unlike for --balance and --trace-player, which start at
            // 1.
            if (*o.frames < 0 || *o.frames > MaxFrames)
                throw std::invalid_argument("--frames: expected 0 to " + std::to_string(MaxFrames) + " frames");
        } else if (a == "--seconds") {
            o.seconds = ParseNumber(a, value());
            // This bounds the simulated time alone. The number of frames also depends on the frame
            // time and is checked separately by PlannedFrames.
            if (*o.seconds < 0 || *o.seconds > 86400)
                throw std::invalid_argument("--seconds: expected 0 to 86400 simulated seconds");
        } else if (a == "--frame-time") {
            double ft = ParseNumber(a, value());
            // Zero is excluded because PlannedFrames divides by the frame time.
            if (ft <= 0 || ft > 1)
                throw std::invalid_argument("--frame-time: expected seconds in (0, 1]");
            o.frameTime = static_cast<float>(ft);
        } else if (a == "--pref")
            o.prefs.push_back(ParsePref(value()));
        else if (a == "--log")
            o.logFile = value();
        else if (a == "--report")
            o.reportFile = value();
        else if (a == "--dump-scene")
            o.dumpSceneFile = value();
        else if (a == "--screen")
            o.screen = ParseSize(a, value());
        else if (a == "--window")
            o.window = ParseSize(a, value());
        else if (a == "--fullscreen")
            o.fullscreen = true;
        else if (a == "--dev")
            o.dev = true;
        else if (a == "--skip-tutorials")
            o.skipTutorials = true;
        else if (a == "--hide-ui")
            o.hideUi = true;
        else if (a == "--screenshot")
            o.screenshotFile = value();
        else if (a == "--safe-area")
            o.safeArea = ParseSafeArea(value());
        else if (a == "--ads")
            o.ads = ParseAds(value());
        else if (a == "--input")
            o.inputFile = value();
        else if (a == "--trace-player") {
            o.tracePlayer = ParseInt(a, value());
            // Zero is refused rather than read as "off"; leaving the option out is the way to have
            // no trace, and tracePlayer then stays unset.
            if (*o.tracePlayer < 1)
                throw std::invalid_argument("--trace-player: expected a number of frames of at least 1");
        } else if (a == "--check-scene")
            o.checkSceneFile = value();
        else if (a == "--validate-content")
            o.validateContent = true;
        else if (a == "--list-levels")
            o.listLevels = true;
        else
            throw std::invalid_argument("unknown option '" + a + "'");
    }
    // These tests wait until the loop has ended, as either option of a pair may come first.
    if (o.headless && !o.screenshotFile.empty())
        throw std::invalid_argument("--screenshot needs the renderer: it cannot be used with --headless");
    if (o.frames && o.seconds)
        throw std::invalid_argument("--frames and --seconds cannot be used together");
    // Called only for its exception; the count is thrown away. It refuses a pair such as --seconds
    // 86400 with --frame-time 0.0001, about 864 million frames, before anything starts. Without
    // --frame-time the step is not known here, so the limit is met when PlannedFrames is called
    // with the actual one.
    if (o.frameTime)
        o.PlannedFrames(*o.frameTime);
    // Must follow the loop, because --screen may come after --safe-area and changes what counts as
    // inside. Without --screen the engine's default size is used.
    if (o.safeArea)
        CheckSafeArea(*o.safeArea,
                      o.screen.value_or(std::pair{Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight}));
    CheckOutputFile("--log", o.logFile);
    CheckOutputFile("--report", o.reportFile);
    CheckOutputFile("--dump-scene", o.dumpSceneFile);
    CheckOutputFile("--record", o.recordFile);
    CheckOutputFile("--balance-out", o.balanceOut);
    // The optional is tested for presence, not for its value, so --autoplay=0 is still a bot and
    // still conflicts with --input.
    if (o.autoplay && !o.inputFile.empty())
        throw std::invalid_argument("--autoplay and --input both drive the pointer; give one of them");
    // A table file without a balance run would have nothing to hold, so it is refused rather than
    // ignored.
    if (!o.balanceOut.empty() && !o.balance)
        throw std::invalid_argument("--balance-out needs --balance N");
    // --balance does not switch headless on by itself; the caller has to ask for both.
    if (o.balance && !o.headless)
        throw std::invalid_argument("--balance runs headless; add --headless");
    // --autoplay is left out of this test on purpose, because together with --balance it sets the
    // skill of the bot.
    if (o.balance && (!o.inputFile.empty() || !o.recordFile.empty()))
        throw std::invalid_argument("--balance plays with the autoplay bot; --input and --record do not apply");
    return o;
}

// Looks the folder up afresh on each call, reading the environment and the program's path again,
// so a later call can give another answer if the environment or the disk has changed.
std::string RunOptions::ResourcesFolder() const {
    return ResourceLocator::Locate(ResourceLocator::PlacesOfThisProgram(resourcesDir)).string();
}

// The limits and defaults in this text are typed by hand and have to be changed along with the
// code: 100000000 is MaxFrames, the 3 seconds are DefaultSeconds, and 540x960 is the initial value
// of window. The format of the input script is appended from InputScriptFile, so it is described
// in one place.
std::string RunOptions::HelpText() {
    return "Usage: evorun [--headless] [options]\n"
           "Runs the game in a window; without a display it says so and runs headless.\n"
           "\n"
           "  --headless             run without a window, stepped at a fixed frame time\n"
           "  --data-dir DIR         settings and logs (default $XDG_DATA_HOME/evorun or ~/.local/share/evorun)\n"
           "  --resources DIR        scenes, templates and data assets (default $EVORUN_RESOURCES, else\n"
           "                         ../share/evorun/resources beside the program)\n"
           "  --seed N               seed of the random numbers\n"
           "  --frames N             run N frames, at most 100000000 (in a window: until it is closed unless\n"
           "                         given)\n"
           "  --seconds S            run S seconds: simulated headless (default 3), real time in a window\n"
           "  --frame-time S         seconds per frame (default from project.json, 1/60)\n"
           "  --pref KEY=i:V|f:V|s:V\n"
           "                         set a setting before the first frame (repeatable)\n"
           "  --log FILE             also write the log to FILE\n"
           "  --report FILE.json     write settings, launched game states, log counts, exceptions caught in\n"
           "                         component callbacks, analytics events, haptic requests, sounds played, ad\n"
           "                         callbacks, the screen, the player's track progress (section, distances,\n"
           "                         lateral offset, position) and evolution (progress, window, health, damage),\n"
           "                         frames and seconds\n"
           "  --input FILE           play a script of pointer steps (format below)\n"
           "  --autoplay[=SKILL]     the autoplay bot plays through the pointer as a player would: it steers by\n"
           "                         what it sees ahead, taps in the battle and answers the screens; SKILL from\n"
           "                         0 to 1 (default 1, as well as it can)\n"
           "  --record FILE          write every pointer step of the run by frame, an input script that --input\n"
           "                         replays exactly (same seed, content and options)\n"
           "  --balance N            play every level N times with seeds 1..N (with --autoplay's skill, default\n"
           "                         0.7) and print per level the win rate, the mean evolution progress at the\n"
           "                         finish, the mean boss time and the deaths by kind\n"
           "  --balance-out FILE.json\n"
           "                         also write the balance table as JSON\n"
           "  --trace-player N       add the player's position every N frames to the report\n"
           "  --dump-scene FILE.json write the active scene and the surviving objects at exit\n"
           "  --screen WxH           screen size in pixels (default 1080x1920, a portrait phone)\n"
           "  --safe-area X,Y,W,H    the safe area in pixels from the bottom-left (default the whole screen)\n"
           "  --ads SETTINGS         the simulated ad network: fill=0..1, load=S, init=S, watch=S,\n"
           "                         outcome=reward|hidden|failed, click=0|1, seed=N (comma-separated)\n"
           "  --window WxH           the window's size in pixels (default 540x960); F11 toggles fullscreen\n"
           "  --fullscreen           start fullscreen\n"
           "  --dev                  the developer's tools: the level panel and debug buttons in the scenes, and\n"
           "                         the developer's keys (A jumps, F skips the level), and in the window the\n"
           "                         gizmos over the picture (the road's edges); also on when project.json\n"
           "                         says \"developerBuild\": true; the report says whether they were on\n"
           "  --hide-ui              draw the world without the UI over it\n"
           "  --skip-tutorials       play the tutorial levels without their tutorials\n"
           "  --screenshot FILE.png  render the last frame (see --frames) to FILE.png and exit, without showing\n"
           "                         a window (offscreen without a display); frames are stepped at the fixed\n"
           "                         frame time; exit 3 when no OpenGL context can be made\n"
           "  --check-scene FILE     load a scene file without running it and report every injection need;\n"
           "                         exit 1 when one would not be resolved\n"
           "  --validate-content     load and check every scene, template and asset and walk every level (a\n"
           "                         continuous track, the finish after the normalizer, a reachable arena, a way\n"
           "                         past every obstacle, the right elements within reach, a multiplier gate, art\n"
           "                         styles for every road, upgrade tables a player can buy); one finding a line,\n"
           "                         exit 1 when there is one\n"
           "  --list-levels          list the levels sequence: number, file, length, boss values, reward, art\n"
           "                         style and the objects on the road by kind\n"
           "  --help                 show this text\n"
           "\n" +
           std::string(InputScriptFile::FormatHelp());
}

} // namespace App
