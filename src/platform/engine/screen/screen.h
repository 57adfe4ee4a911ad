// The screen's size in pixels and its safe area; set by the desktop window, the headless runner and tests.
#pragma once

#include <cstdint>

#include "platform/engine/math/rect.h"

namespace Engine {

class Screen {
public:
    static int Width();
    static int Height();
    /// Pixels, origin bottom-left, y up.
    static Rect SafeArea();

    /// Also resets the safe area to the whole screen: set the size first, then the safe area.
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect safeArea);
    /// Changes every time the size or the safe area is set: caches of anything computed from them compare it.
    static std::uint64_t Version();

    /// A portrait phone with a full safe area: the headless default and the state after `Runtime::Reset`.
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;
    static void ResetToDefault();
};

} // namespace Engine
