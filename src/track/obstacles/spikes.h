// Spikes that pop out of the ground on a fixed rhythm; deadly only while out.
#pragma once

#include "game_flow/game_states/game_state_behavior.h"
#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/physics/box_collider.h"

namespace Core::TrackObjects {

class Spikes final : public Engine::Behaviour {
public:
    /// Local height of the block when out.
    static constexpr float OutHeight = 6.5f;
    /// Seconds of each rise and each retreat.
    static constexpr float MoveTime = 0.15f;

    void Construct(Game::GameStateBehavior* gameStateBehavior);
    /// Retracts the block with its collider off and schedules the first rise after `_startDelay`.
    void Start() override;

    /// Plays the rise sound, enables the collider and raises the block; stays out `_activeTime` seconds.
    void Activate();
    /// Disables the collider and lowers the block; stays in `_delay` seconds.
    void Deactivate();

    /// Selects Lose with reason Spikes and launches it.
    void Pull();

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Transform> _spikesTransform;
    Engine::Ref<Engine::BoxCollider> _collider;
    float _activeTime = 1.5f;
    float _delay = 2.0f;
    float _startDelay = 2.0f;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Engine::AudioClip> _spikesSound;
    Engine::Ref<Game::GameStateBehavior> _gameStateBehavior;
};

} // namespace Core::TrackObjects
