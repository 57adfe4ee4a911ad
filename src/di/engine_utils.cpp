// The play-mode flag and the null-or-destroyed test.
#include "di/engine_utils.h"

#include "platform/engine/core/object.h"

namespace Corvane::DIFramework {
namespace {

bool playing = true;

} // namespace

bool EngineUtils::IsNullOrEngineNull(const Reflect::Object* obj) {
    return Engine::IsNullOrEngineNull(obj);
}

bool EngineUtils::IsPlaying() {
    return playing;
}

void EngineUtils::SetPlaying(bool value) {
    playing = value;
}

} // namespace Corvane::DIFramework
