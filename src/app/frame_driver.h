// What steps a run's frames once the game is loaded: the headless runner on its own, or the desktop window.
#pragma once

#include <optional>
#include <utility>

namespace App {

class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    /// Before the bootstrap scene loads (the screen's size is known by then).
    virtual void BeforeLoad() {}
    /// Steps `frames` frames, or until the player closes the window when unset; `frameTime` is the fixed frame
    /// time of the run. Returns the frames stepped and the seconds of game time they took.
    virtual std::pair<int, double> Run(std::optional<int> frames, float frameTime) = 0;
    /// False when the run failed at its end (a picture that could not be written).
    virtual bool Finish() { return true; }
};

} // namespace App
