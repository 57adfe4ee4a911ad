// Records the pointer as every frame saw it, as an input script that `--input` plays back frame for frame.
#pragma once

#include <optional>
#include <string>

#include "app/scoped_hooks.h"
#include "platform/engine/math/vector2.h"

namespace App {

/// One line per change: "frame N down X Y" when the pointer goes down, "frame N drag X Y" when the held pointer
/// moves, "frame N up" when it is released. Frame 0 is the first frame of the run, as in a script, and points are
/// written with every digit a float holds, so the replay sees the very same states.
class InputRecorder {
public:
    /// Starts recording from the next frame.
    InputRecorder();

    /// Hooked after the frame reads its input.
    void Check();

    /// The recorded steps so far.
    const std::string& Text() const { return _text; }
    /// Writes the script, opened by the `header` lines as comments; false when the file cannot be written.
    bool Write(const std::string& path, const std::string& header) const;

private:
    std::string _text;
    bool _down = false;
    Engine::Vector2 _at;
    /// The frame count of the run's first frame (the frame count starts at 1 there).
    int _firstFrame = -1;
    std::optional<ScopedFrameHook> _hook;
};

} // namespace App
