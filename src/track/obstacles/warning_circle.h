// The circle on the ground that marks where a meteorite will land: it grows and fades in while it approaches.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/rendering/renderer.h"

namespace Core::TrackObjects {

class WarningCircle final : public Engine::Behaviour {
public:
    /// Over `duration` seconds: scale from half to full and alpha from 0 to 1.
    void PlayWarningCircleAnim(float duration);
    /// Bound to the meteorite's impact.
    void DestroyCircle();

    void Update() override;

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Renderer> _spriteRenderer;
    float _duration = 0.0f;
    float _remaining = 0.0f;
    Engine::Color _color = Engine::Color::White();
};

} // namespace Core::TrackObjects
