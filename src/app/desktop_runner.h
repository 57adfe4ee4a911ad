// The game in a window: the desktop front-end drives the frames and draws each; headless when no window can be had.
#pragma once

#include "app/run_options.h"

namespace App {

class DesktopRunner {
public:
    /// The exit status as the headless runner gives it; 3 when a screenshot was asked for and no OpenGL context
    /// could be made.
    static int Run(const RunOptions& options);

    static constexpr int NoGraphicsStatus = 3;
};

} // namespace App
