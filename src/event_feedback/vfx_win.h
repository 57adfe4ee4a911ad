// The win's confetti: its particles and the confetti sound when the level is won.
#pragma once

#include "game_flow/game_states/game_state_behavior.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/particles/particle_system.h"

namespace Core::Feedback {

class VFXWin final : public Engine::Behaviour {
public:
    void Construct(Game::GameStateBehavior* gameStateBehavior);
    void Awake() override;
    /// Subscribes to Win.
    void Start() override;

private:
    static const Reflect::Registrar _registration;

    void Play();

    Engine::Ref<Game::GameStateBehavior> _gameStateBehavior;
    Engine::Ref<Engine::ParticleSystem> _particles;
};

} // namespace Core::Feedback
