// Canvas scale factors.
#include "platform/engine/ui/canvas_scaler.h"

#include <cmath>

#include "platform/engine/screen/screen.h"
#include "platform/engine/ui/rect_transform.h"

namespace Engine {

// Turns a canvas's scaling settings into one factor and invalidates the rects whenever those
// settings may have changed. Construction, destruction, enabling, disabling and the setters all
// end in Changed(), which acts on all rects and not just this canvas's. ComputeScaleFactor()
// stores nothing and reads the screen size again on each call.
const Reflect::Registrar CanvasScaler::_registration =
    Reflect::Class<CanvasScaler>("Engine::CanvasScaler")
        .Base<UIBehaviour>()
        .Field("_uiScaleMode", &CanvasScaler::_uiScaleMode)
        .Field("_scaleFactor", &CanvasScaler::_scaleFactor)
        .Field("_referenceResolution", &CanvasScaler::_referenceResolution)
        .Field("_matchWidthOrHeight", &CanvasScaler::_matchWidthOrHeight);

namespace {
const Reflect::Registrar scaleModeRegistration =
    Reflect::Class<CanvasScaler::ScaleMode>("Engine::CanvasScaler::ScaleMode")
        .Value("ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize)
        .Value("ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize);
} // namespace

CanvasScaler::CanvasScaler() {
    Changed();
}

CanvasScaler::~CanvasScaler() {
    Changed();
}

void CanvasScaler::EngineEnable() {
    UIBehaviour::EngineEnable();
    Changed();
}

void CanvasScaler::EngineDisable() {
    UIBehaviour::EngineDisable();
    Changed();
}

void CanvasScaler::Changed() {
    RectTransform::InvalidateAll();
}

float CanvasScaler::ComputeScaleFactor() const {
    if (_uiScaleMode == ScaleMode::ConstantPixelSize)
        return _scaleFactor;
    const float w = static_cast<float>(Screen::Width());
    const float h = static_cast<float>(Screen::Height());
    // Both ratios must be above zero before their logarithms are taken; a zero reference would
    // also divide by zero.
    if (w <= 0.0f || h <= 0.0f || _referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f)
        return 1.0f;
    // For a 1600 x 600 screen against 800 x 600 the logarithms are 1 and 0, so a match of 0.5
    // gives 2^0.5, about 1.41, where averaging the plain ratios would give 1.5.
    const float logWidth = std::log2(w / _referenceResolution.x);
    const float logHeight = std::log2(h / _referenceResolution.y);
    const float match = Mathf::Clamp01(_matchWidthOrHeight);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

} // namespace Engine
