// Tweens the anchored position of a rect: (x, y, 0) read, z ignored on write.
#pragma once

#include <optional>

#include "platform/engine/core/object.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/ui/rect_transform.h"
#include "screen_framework/animations/tweeners/types/vector3_screen_tweener.h"

namespace Corvane::UI::Animations::Tweeners::Properties {

/// Without an open state, the rect's value at construction is the open state. Once the rect is destroyed the
/// property reads as zero and writes do nothing.
class AnchoredPositionScreenTweener final : public Types::Vector3ScreenTweener {
public:
    /// Throws ArgumentNullException ("transform") for a null target.
    AnchoredPositionScreenTweener(Engine::RectTransform* transform, std::optional<Engine::Vector3> openState,
                                  Engine::Vector3 closedState);

protected:
    Engine::Vector3 GetCurrentState() const override;
    void SetCurrentState(Engine::Vector3 value) override;

private:
    Engine::Ref<Engine::RectTransform> _transform;
};

} // namespace Corvane::UI::Animations::Tweeners::Properties
