// The headless game: loads the project, opens the bootstrap scene and steps frames at a fixed frame time.
#pragma once

#include "app/frame_driver.h"
#include "app/run_options.h"

namespace App {

class HeadlessRunner {
public:
    /// The exit status: 0 when the run ended normally, 1 when the game could not start or a file could not be written.
    /// With a driver (the desktop window) the driver steps the frames; otherwise they run at the fixed frame time.
    static int Run(const RunOptions& options, FrameDriver* driver = nullptr);
};

} // namespace App
