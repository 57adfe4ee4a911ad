// The headless game: one session from the options, stepped to the end, then the files the run was asked to write.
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
