// Hovering: the object rises and sinks by a fixed height, forever.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/tween/handle.h"

namespace Core::Player::Animation {

class AnimLevitation final : public Engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;

private:
    static const Reflect::Registrar _registration;

    void Move(float height);

    /// Seconds per up-and-down cycle.
    float _duration = 1.0f;
    /// World units up from the start height.
    float _heigth = 0.5f;
    Tween::Handle _current;
};

} // namespace Core::Player::Animation
