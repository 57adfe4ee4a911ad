// Safe-area arithmetic.
#include "screen_framework/safe_area/safe_area_utils.h"

#include "platform/engine/math/mathf.h"
#include "platform/engine/screen/screen.h"

namespace Corvane::UIScalingToolkit {

// Trims the screen's safe area by the options and expresses an area as fractions of the screen
// size. The bottom edge drops to 0 before the paddings apply, so with the bottom ignored its
// padding counts from the screen's edge, not from the inset.
Engine::Rect SafeAreaUtils::CalculateAdjustedSafeArea(bool ignoreBottom, float topPadding, float bottomPadding) {
    Engine::Rect area = Engine::Screen::SafeArea();
    if (ignoreBottom)
        area.SetYMin(0.0f);
    if (!Engine::Mathf::Approximately(topPadding, 0.0f))
        area.SetYMax(area.YMax() - topPadding);
    if (!Engine::Mathf::Approximately(bottomPadding, 0.0f))
        area.SetYMin(area.YMin() + bottomPadding);
    return area;
}

bool SafeAreaUtils::CalculateSafeRectAnchors(Engine::Rect safeArea, SafeRectAnchors& anchors) {
    const auto width = static_cast<float>(Engine::Screen::Width());
    const auto height = static_cast<float>(Engine::Screen::Height());
    // Keeps the divisions below from running with a zero size.
    if (Engine::Mathf::Approximately(width, 0.0f) || Engine::Mathf::Approximately(height, 0.0f)) {
        anchors = SafeRectAnchors{};
        return false;
    }
    // On a 1000 by 2000 screen, an area at (0, 100) sized 1000 by 1800 gives min (0, 0.05) and max
    // (1, 0.95).
    anchors.min = {safeArea.x / width, safeArea.y / height};
    anchors.max = {(safeArea.x + safeArea.width) / width, (safeArea.y + safeArea.height) / height};
    return true;
}

} // namespace Corvane::UIScalingToolkit
