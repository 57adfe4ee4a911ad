// Lays a whole canvas out as if the screen were its adjusted safe area, through the canvas scaler's reference
// resolution.
#pragma once

#include "platform/engine/core/object.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/ui/canvas_scaler.h"
#include "screen_framework/safe_area/safe_area_behaviour.h"

namespace Corvane::UIScalingToolkit {

/// Requires a canvas scaler on its object (one is added when missing).
class SafeAreaCanvasScaler final : public SafeAreaBehaviour {
protected:
    void EnsureInitialized() override;
    void ApplySafeArea(Engine::Rect safeArea) override;

private:
    static const Reflect::Registrar _registration;

    /// Pixels of the full-screen layout; divided by the safe area's share of the screen.
    Engine::Vector2 _referenceResolution{1080.0f, 1920.0f};
    float _matchWidthOrHeight = 1.0f;
    Engine::Ref<Engine::CanvasScaler> _canvasScaler;
};

} // namespace Corvane::UIScalingToolkit
