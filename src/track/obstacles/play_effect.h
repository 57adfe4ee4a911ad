// Fires an effect once, when a watched transform has grown past half size (the meteorite's warning circle).
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/particles/particle_system.h"

namespace Core::TrackObjects {

class PlayEffect final : public Engine::Behaviour {
public:
    /// Local scale x of the watched transform at which the effect fires.
    static constexpr float Threshold = 0.55f;

    void Update() override;

    bool IsValid() const { return _isValid; }

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Transform> _size;
    Engine::Ref<Engine::ParticleSystem> _effect;
    bool _isValid = true;
};

} // namespace Core::TrackObjects
