// The screen's safe area adjusted by the safe-area options, and as anchors relative to the whole screen.
#pragma once

#include "platform/engine/math/rect.h"
#include "platform/engine/math/vector2.h"

namespace Corvane::UIScalingToolkit {

/// Normalized anchors: (0, 0) the screen's bottom-left corner, (1, 1) its top-right.
struct SafeRectAnchors {
    Engine::Vector2 min;
    Engine::Vector2 max;
};

class SafeAreaUtils {
public:
    /// Screen pixels, y up. `ignoreBottom` moves the bottom edge down to 0; the paddings (pixels) then move the
    /// top edge down and the bottom edge up.
    static Engine::Rect CalculateAdjustedSafeArea(bool ignoreBottom, float topPadding, float bottomPadding);
    /// False, with zero anchors, when the screen's width or height is about 0.
    static bool CalculateSafeRectAnchors(Engine::Rect safeArea, SafeRectAnchors& anchors);
};

} // namespace Corvane::UIScalingToolkit
