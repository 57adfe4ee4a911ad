// Tweens the local scale of a transform.
#pragma once

#include <optional>

#include "platform/engine/core/object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/math/vector3.h"
#include "screen_framework/animations/tweeners/types/vector3_screen_tweener.h"

namespace Corvane::UI::Animations::Tweeners::Properties {

/// Without an open state, the transform's value at construction is the open state. Once the transform is
/// destroyed the property reads as zero and writes do nothing.
class ScaleScreenTweener final : public Types::Vector3ScreenTweener {
public:
    /// Throws ArgumentNullException ("transform") for a null target.
    ScaleScreenTweener(Engine::Transform* transform, std::optional<Engine::Vector3> openState,
                       Engine::Vector3 closedState);

protected:
    Engine::Vector3 GetCurrentState() const override;
    void SetCurrentState(Engine::Vector3 value) override;

private:
    Engine::Ref<Engine::Transform> _transform;
};

} // namespace Corvane::UI::Animations::Tweeners::Properties
