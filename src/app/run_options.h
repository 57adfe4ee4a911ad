// The command line of the game: options, their values and the help text.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/ad_mediation.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/settings/settings_store.h"

namespace App {

struct RunOptions {
    /// The longest run, `--frames` or `--seconds` over the frame time: about 19 days of frames at 1/60 s.
    static constexpr int MaxFrames = 100000000;
    /// The most `--balance` runs of one level.
    static constexpr int MaxBalanceRuns = 10000;

    bool headless = false;
    bool help = false;
    std::string dataDir;
    std::string resourcesDir;
    std::optional<int> seed;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::optional<float> frameTime;
    std::vector<Engine::SettingEntry> prefs;
    std::string logFile;
    std::string reportFile;
    std::string dumpSceneFile;
    /// Screen size in pixels (`--screen WxH`) and safe area (`--safe-area X,Y,W,H`, pixels from the bottom-left).
    std::optional<std::pair<int, int>> screen;
    std::optional<Engine::Rect> safeArea;
    /// The simulated ad network (`--ads`); unset keeps the SDK's defaults.
    std::optional<AdsSdk::AdSimulation> ads;
    /// A script of pointer steps played through the engine's pointer path (`--input`).
    std::string inputFile;
    /// Record the player's position every N frames in the report (`--trace-player N`).
    std::optional<int> tracePlayer;
    /// The desktop window's size in pixels (`--window WxH`), whether it starts fullscreen, and the picture of the
    /// last frame to write instead of showing a window (`--screenshot FILE.png`).
    std::pair<int, int> window{540, 960};
    bool fullscreen = false;
    std::string screenshotFile;
    /// The developer's tools (`--dev`): developer-only scene objects are kept, and the engine sees every key of the
    /// window, as in the editor.
    bool dev = false;
    /// The world alone, without the UI over it (`--hide-ui`): pictures of the scene.
    bool hideUi = false;
    /// The tutorial levels play without their tutorials (`--skip-tutorials`): scripted runs timed without the pause.
    bool skipTutorials = false;
    /// A scene file to check for unresolved injection needs instead of running the game.
    std::string checkSceneFile;
    /// The autoplay bot's skill from 0 to 1 (`--autoplay[=SKILL]`, 1 when no value is given); unset: no bot.
    std::optional<float> autoplay;
    /// Every pointer state change of the run, by frame, as an input script (`--record FILE`).
    std::string recordFile;
    /// Plays every level this many times with different seeds and prints the balance table (`--balance N`);
    /// `--balance-out FILE.json` writes it too.
    std::optional<int> balance;
    std::string balanceOut;
    /// Check every shipped file instead of running the game (`--validate-content`).
    bool validateContent = false;
    /// List the levels of the sequence instead of running the game (`--list-levels`).
    bool listLevels = false;

    /// `--resources`, else $EVORUN_RESOURCES, else the installed folder, else (in a build tree) the source tree's.
    /// Throws `ResourcesNotFound` naming every place tried.
    std::string ResourcesFolder() const;

    /// Frames to run at `frameTime` seconds each: `--frames`, else `--seconds` (default 3) rounded up. Throws
    /// `std::invalid_argument` when that is more than `MaxFrames`.
    int PlannedFrames(float frameTime) const;

    /// Throws `std::invalid_argument` with a message for unknown options, malformed values, a safe area outside
    /// the screen and output files whose folder does not exist.
    static RunOptions Parse(const std::vector<std::string>& args);
    static std::string HelpText();
};

} // namespace App
