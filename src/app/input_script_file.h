// Scripted pointer input read from a text file, played through the engine's pointer path as a mouse or finger.
//
//     # comments and blank lines are ignored
//     at 1.5 down 540 600            press at (540, 600) screen pixels, 1.5 simulated seconds into the run
//     at 1.6 drag 1080 600 over 1    move the pointer to (1080, 600) in equal steps over 1 second
//     frame 160 up                   release, at frame 160 (the first frame is 0)
//     at 4 tap 540 600               press, and release on the next frame
//     at 5 type 7\n                  type "7" and Enter in one frame (\b is a backspace, \\ a backslash)
//     at 6 key space                 press a key, and release it on the next frame
//
// `over` takes seconds, or frames with the word "frames" after the number (`over 30 frames`); without it a
// drag takes one frame. Steps must come in time order and may not start before the previous one ends.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/input.h"

namespace App {

/// A mistake in the script: the line it is on (1-based) and what is wrong; line 0 when the file itself cannot
/// be used.
class InputScriptError : public std::runtime_error {
public:
    InputScriptError(int line, const std::string& message)
        : std::runtime_error("line " + std::to_string(line) + ": " + message), _line(line) {}
    explicit InputScriptError(const std::string& message) : std::runtime_error(message), _line(0) {}
    int Line() const { return _line; }

private:
    int _line;
};

class InputScriptFile {
public:
    enum class Action { Down, Drag, Up, Tap, Type, Key };

    struct Step {
        int line = 0;
        Action action = Action::Down;
        /// When the step starts: seconds into the run, or a frame number when `atFrame` is set.
        double when = 0.0;
        bool atFrame = false;
        float x = 0.0f, y = 0.0f;
        /// How long a drag takes: seconds, or frames when `durationInFrames` is set; 0 means one frame.
        double duration = 0.0;
        bool durationInFrames = false;
        /// What `type` types, its escapes resolved.
        std::string text;
        Engine::KeyCode key = Engine::KeyCode::None;
    };

    /// The longest script read, in bytes.
    static constexpr std::size_t MaxFileSize = 1 << 20;

    /// Throws `InputScriptError` for a mistake on a line or a file that cannot be read.
    static InputScriptFile Read(const std::string& path);
    static InputScriptFile Parse(const std::string& text);

    /// Queues the steps on the engine's scripted input, the first frame of the run being frame 0. Throws
    /// `InputScriptError` when a step starts before the previous one ends; nothing is queued then.
    void Queue(float frameTime) const;

    const std::vector<Step>& Steps() const { return _steps; }

    /// The format, for the help text.
    static const char* FormatHelp();

private:
    std::vector<Step> _steps;
};

} // namespace App
