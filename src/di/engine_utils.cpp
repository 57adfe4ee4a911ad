// The play-mode flag and the null-or-destroyed test.
#include "di/engine_utils.h"

#include "platform/engine/application/application.h"
#include "platform/engine/core/object.h"

namespace Corvane::DIFramework {

// Forwards the null-or-destroyed test and the play-mode flag to the engine and stores no copy, so
// SetPlaying changes the engine's own flag.
bool EngineUtils::IsNullOrEngineNull(const Reflect::Object* obj) {
    return Engine::IsNullOrEngineNull(obj);
}

bool EngineUtils::IsPlaying() {
    return Engine::Application::IsPlaying();
}

void EngineUtils::SetPlaying(bool value) {
    Engine::Application::SetPlaying(value);
}

} // namespace Corvane::DIFramework
