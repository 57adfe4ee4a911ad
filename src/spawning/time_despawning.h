// Despawns its object once it has been enabled for longer than its lifetime.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "spawning/i_despawnable.h"

namespace Corvane::Spawning {

class TimeDespawning final : public Engine::Behaviour {
public:
    /// Injected; nothing is despawned without it.
    void Construct(IDespawnable* despawnable);

    void OnEnable() override;
    void Update() override;

private:
    static const Reflect::Registrar _registration;

    /// Seconds of game time.
    float _lifetime = 60.0f;
    Engine::Ref<IDespawnable> _despawnable;
    float _enableTime = 0.0f;
};

} // namespace Corvane::Spawning
