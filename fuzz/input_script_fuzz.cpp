// Fuzz target: the input script read from a file (`--input`) and queued on the engine's scripted input. Any
// text ends in the steps or in an `InputScriptError`, never in a crash, a hang or any other exception.
#include <cstdint>
#include <string>

#include "app/input_script_file.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/input/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Engine::Debug::SetEchoToStandardError(false);
        return true;
    }();
    (void)quiet;
    try {
        const App::InputScriptFile script =
            App::InputScriptFile::Parse(std::string(reinterpret_cast<const char*>(data), size));
        script.Queue(1.0f / 60.0f);
    } catch (const App::InputScriptError&) {
    }
    Engine::InputScript::Clear();
    return 0;
}
