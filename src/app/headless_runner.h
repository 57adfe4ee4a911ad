// The headless game: one session from the options, stepped to the end, then the files the run was asked to write.
#pragma once

#include "app/run_options.h"

namespace App {

class HeadlessRunner {
public:
    /// The exit status: 0 when the run ended normally, 1 when the game could not start or a file could not be written.
    static int Run(const RunOptions& options);
};

} // namespace App
