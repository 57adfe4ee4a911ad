// The headless game: loads the project, opens the bootstrap scene and steps frames at a fixed frame time.
#pragma once

#include "app/run_options.h"

namespace App {

class HeadlessRunner {
public:
    /// The exit status: 0 when the run ended normally, 1 when the game could not start or a file could not be written.
    static int Run(const RunOptions& options);
};

} // namespace App
