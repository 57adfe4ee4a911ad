// Tweens the local rotation of a transform.
#pragma once

#include <optional>

#include "platform/engine/core/object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/math/quaternion.h"
#include "screen_framework/animations/tweeners/types/quaternion_screen_tweener.h"

namespace Corvane::UI::Animations::Tweeners::Properties {

/// Without an open state, the transform's value at construction is the open state. Once the transform is
/// destroyed the property reads as the identity and writes do nothing.
class LocalRotationScreenTweener final : public Types::QuaternionScreenTweener {
public:
    /// Throws ArgumentNullException ("transform") for a null target.
    LocalRotationScreenTweener(Engine::Transform* transform, std::optional<Engine::Quaternion> openState,
                               Engine::Quaternion closedState);

protected:
    Engine::Quaternion GetCurrentState() const override;
    void SetCurrentState(Engine::Quaternion value) override;

private:
    Engine::Ref<Engine::Transform> _transform;
};

} // namespace Corvane::UI::Animations::Tweeners::Properties
