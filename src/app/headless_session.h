// One headless run of the game: sets the process up from the options, steps the frames and tears it all down.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>

#include "app/autoplay_bot.h"
#include "app/frame_driver.h"
#include "app/input_recorder.h"
#include "app/run_options.h"
#include "app/scoped_hooks.h"
#include "app/ui_text_trace.h"

namespace App {

class HeadlessSession {
public:
    /// Null when the game cannot start; the reason is logged (printed to stderr when the log file cannot be
    /// opened). A failed start is torn down like a finished run. Throws `InputScriptError` for an input script
    /// that cannot be played; nothing has run then.
    /// With a driver (the desktop window) the driver steps the frames instead of the fixed-time loop.
    static std::unique_ptr<HeadlessSession> Open(const RunOptions& options, FrameDriver* driver = nullptr);
    /// Destroys every object and running routine, then removes the session's log sink and frame hooks.
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    /// Steps every frame the options ask for at the fixed frame time (or until `stop`, checked after each
    /// frame, says so), then saves the settings and sends the buffered analytics events.
    void Run(const std::function<bool()>& stop = {});

    /// The pointer recorded for `--record`; null without it.
    const InputRecorder* Recorder() const { return _recorder ? &*_recorder : nullptr; }
    /// The autoplay bot; null without `--autoplay`.
    const AutoplayBot* Bot() const { return _bot ? &*_bot : nullptr; }

    int Frames() const { return _frames; }
    /// Simulated seconds stepped so far.
    double Seconds() const { return _seconds; }

private:
    HeadlessSession(const RunOptions& options, FrameDriver* driver) : _options(options), _driver(driver) {}

    // Set-up, in this order; each returns false (with the reason logged) when the game cannot start.
    bool OpenLogFile();
    bool OpenDataFolder();
    bool LoadProject();
    void StartPlatform();
    bool PlanFrames();
    void QueueInputScript();
    void InstallFrameParticipants();
    void ConfigureSdks();
    bool LoadBootstrapScene();

    const RunOptions& _options;
    FrameDriver* _driver;
    std::ofstream _logFile;
    std::optional<ScopedLogSink> _logSink;
    float _frameTime = 0.0f;
    int _frames = 0;
    double _seconds = 0.0;
    UiTextTrace _textTrace;
    std::optional<ScopedFrameHook> _textTraceHook;
    std::optional<AutoplayBot> _bot;
    std::optional<InputRecorder> _recorder;
};

} // namespace App
