// Safe-area canvas scalers.
#include "screen_framework/safe_area/safe_area_canvas_scaler.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/math/mathf.h"
#include "screen_framework/safe_area/safe_area_utils.h"

namespace Corvane::UIScalingToolkit {

// Fits a canvas to the safe area by enlarging the scaler's reference resolution instead of moving
// rects. The base class supplies the area, which is turned into screen anchors; their difference
// is the safe share of each axis, and the reference is divided by it.
const Reflect::Registrar SafeAreaCanvasScaler::_registration =
    Reflect::Class<SafeAreaCanvasScaler>("Corvane::UIScalingToolkit::SafeAreaCanvasScaler")
        .Base<SafeAreaBehaviour>()
        .Field("_referenceResolution", &SafeAreaCanvasScaler::_referenceResolution)
        .Field("_matchWidthOrHeight", &SafeAreaCanvasScaler::_matchWidthOrHeight);

void SafeAreaCanvasScaler::EnsureInitialized() {
    if (_canvasScaler)
        return;
    Engine::CanvasScaler* scaler = GetComponent<Engine::CanvasScaler>();
    _canvasScaler.Reset(scaler ? scaler : GetSceneObject()->AddComponent<Engine::CanvasScaler>());
}

void SafeAreaCanvasScaler::ApplySafeArea(Engine::Rect safeArea) {
    // Finds or adds the scaler again if the stored reference has become empty since waking up.
    EnsureInitialized();
    Engine::CanvasScaler* scaler = _canvasScaler.Get();
    SafeRectAnchors anchors;
    if (!scaler || !SafeAreaUtils::CalculateSafeRectAnchors(safeArea, anchors))
        return;
    const Engine::Vector2 share = anchors.max - anchors.min;
    // An empty safe area would make the reference resolution infinite.
    if (Engine::Mathf::Approximately(share.x, 0.0f) || Engine::Mathf::Approximately(share.y, 0.0f))
        return;
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetMatchWidthOrHeight(_matchWidthOrHeight);
    // With a share of (1, 0.9), 1080 x 1920 becomes 1080 x 2133.3; matching height, the safe 90%
    // then spans 1920 units.
    scaler->SetReferenceResolution({_referenceResolution.x / share.x, _referenceResolution.y / share.y});
}

} // namespace Corvane::UIScalingToolkit
