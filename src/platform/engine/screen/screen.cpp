// Screen size and safe area.
#include "platform/engine/screen/screen.h"

#include <algorithm>

#include "platform/engine/core/runtime.h"

namespace Engine {
namespace {

// Keeps one process-wide screen size and safe area, with a counter that every setter and the reset
// raise. Setting the size overwrites the safe area, and a hook registered at start-up restores the
// defaults when the runtime resets.
struct ScreenState {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    Rect safeArea{0, 0, static_cast<float>(Screen::DefaultWidth), static_cast<float>(Screen::DefaultHeight)};
};

ScreenState& S() {
    static ScreenState s;
    return s;
}

// Kept outside `ScreenState` so that a reset raises it too; going back to 1 could make an outdated
// cache look current.
std::uint64_t version = 1;

const int resetHook = Runtime::AddResetHook([] { Screen::ResetToDefault(); });

} // namespace

int Screen::Width() {
    return S().width;
}
int Screen::Height() {
    return S().height;
}
Rect Screen::SafeArea() {
    return S().safeArea;
}

void Screen::SetSize(int width, int height) {
    // Negative sizes become 0, so -5 by 800 is stored as 0 by 800.
    S().width = std::max(0, width);
    S().height = std::max(0, height);
    S().safeArea = Rect(0, 0, static_cast<float>(S().width), static_cast<float>(S().height));
    ++version;
}

void Screen::SetSafeArea(Rect safeArea) {
    S().safeArea = safeArea;
    ++version;
}

std::uint64_t Screen::Version() {
    return version;
}

void Screen::ResetToDefault() {
    (void)resetHook;
    S() = ScreenState{};
    ++version;
}

} // namespace Engine
