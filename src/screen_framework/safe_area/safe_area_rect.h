// Re-anchors its own rect so that it covers the adjusted safe area of the screen.
#pragma once

#include "platform/engine/core/object.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/ui/rect_transform.h"
#include "screen_framework/safe_area/safe_area_behaviour.h"

namespace Corvane::UIScalingToolkit {

/// Its object's transform must be a rect. Covers exactly the area when its parent covers the whole screen.
class SafeAreaRect final : public SafeAreaBehaviour {
protected:
    void EnsureInitialized() override;
    void ApplySafeArea(Engine::Rect safeArea) override;

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::RectTransform> _rectTransform;
};

} // namespace Corvane::UIScalingToolkit
