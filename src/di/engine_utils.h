// Engine questions the injection library asks: whether an object is gone and whether the game is running.
#pragma once

#include "platform/reflect/object.h"

namespace Corvane::DIFramework {

class EngineUtils {
public:
    /// Null, or an engine object that has been destroyed; false for any other object.
    static bool IsNullOrEngineNull(const Reflect::Object* obj);

    /// True in the running game. Tests and design-time tools switch it off to reach the editor-only paths.
    static bool IsPlaying();
    static void SetPlaying(bool playing);
};

} // namespace Corvane::DIFramework
