// The game's entry point: parses the command line and runs the game in a window or headless.
#include <cstdio>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/content_validator.h"
#include "app/desktop_runner.h"
#include "app/headless_runner.h"
#include "app/level_listing.h"
#include "app/resource_locator.h"
#include "app/run_options.h"
#include "app/scene_check.h"
#include "platform/frame/frame_participants.h"

namespace {

int Run(const std::vector<std::string>& args) {
    App::RunOptions options;
    try {
        options = App::RunOptions::Parse(args);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "evorun: %s\nTry 'evorun --help'.\n", e.what());
        return 2;
    }
    if (options.help) {
        std::fputs(App::RunOptions::HelpText().c_str(), stdout);
        return 0;
    }
    try {
        options.resourcesDir = options.ResourcesFolder();
    } catch (const App::ResourcesNotFound& e) {
        std::fprintf(stderr, "evorun: %s\n", e.what());
        return 2;
    }
    if (options.validateContent)
        return App::ValidateContent(options.ResourcesFolder(), std::cout, std::cerr);
    if (options.listLevels)
        return App::ListLevels(options.ResourcesFolder(), std::cout, std::cerr);
    if (!options.checkSceneFile.empty())
        return App::CheckSceneFile(options.checkSceneFile, options.ResourcesFolder(), std::cout, std::cerr);
    if (!options.headless)
        return App::DesktopRunner::Run(options);
    return App::HeadlessRunner::Run(options);
}

} // namespace

int main(int argc, char** argv) {
    // The engine reports what component callbacks throw and goes on; anything that still arrives here is fatal
    // (the start-up itself failed): one line and a failure status, never an abort.
    try {
        Frame::FrameParticipants::Install();
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "evorun: fatal error: %s\n", e.what());
    } catch (...) {
        std::fputs("evorun: fatal error: an unknown exception\n", stderr);
    }
    return 1;
}
