// A meteorite falling from the sky onto its ground point: it kills the creature within its radius when it lands,
// or at once when the creature runs into it on the way down.
#pragma once

#include "game_flow/game_states/game_state.h"
#include "game_flow/game_states/game_state_behavior.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/event.h"
#include "platform/engine/resources/object_template.h"
#include "platform/engine/resources/scene_event.h"

namespace Core::TrackObjects {

class Metheorit final : public Engine::Behaviour {
public:
    /// Height of the ground point; set by the emitter.
    float targetPosY = 0.0f;
    /// Raised at the impact, just before the meteorite is destroyed.
    Engine::Event<> OnMetheorDestroy;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Engine::Collider* other) override;

    float FallingSpeed() const { return _fallingSpeed; }

private:
    static const Reflect::Registrar _registration;

    void Explode();
    void KillPlayer();

    Game::LoseGameState::LoseReason _loseReason = Game::LoseGameState::LoseReason::Metheorit;
    float _killRadius = 1.0f;
    /// Units per second.
    float _fallingSpeed = 10.0f;
    Engine::Ref<Engine::ObjectTemplate> _explosionFX;
    /// Layer mask (bit per layer) tested at the impact.
    int _playerLayer = 0;
    Engine::SceneEvent ExplosionShake;
    Engine::Ref<Game::GameStateBehavior> _gameStateBehavior;
    bool _exploded = false;
};

} // namespace Core::TrackObjects
