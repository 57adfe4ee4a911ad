// Safe-area rects.
#include "screen_framework/safe_area/safe_area_rect.h"

#include "screen_framework/safe_area/safe_area_utils.h"

namespace Corvane::UIScalingToolkit {

// Fits a rect to a safe area given in screen pixels by turning the area into fractions of the
// screen and using those as anchors. The transform is looked up on demand, and a missing rect or a
// screen of zero size leaves the layout as it was.
const Reflect::Registrar SafeAreaRect::_registration =
    Reflect::Class<SafeAreaRect>("Corvane::UIScalingToolkit::SafeAreaRect").Base<SafeAreaBehaviour>();

void SafeAreaRect::EnsureInitialized() {
    if (!_rectTransform)
        _rectTransform.Reset(dynamic_cast<Engine::RectTransform*>(GetTransform()));
}

void SafeAreaRect::ApplySafeArea(Engine::Rect safeArea) {
    EnsureInitialized();
    Engine::RectTransform* rect = _rectTransform.Get();
    SafeRectAnchors anchors;
    if (!rect || !SafeAreaUtils::CalculateSafeRectAnchors(safeArea, anchors))
        return;
    rect->SetAnchoredPosition({0, 0});
    // With a zero size delta the rect's edges lie on its anchors, so the anchors set below decide
    // its extent alone.
    rect->SetSizeDelta({0, 0});
    rect->SetAnchorMin(anchors.min);
    rect->SetAnchorMax(anchors.max);
}

} // namespace Corvane::UIScalingToolkit
