// The volume near the finish that takes the creature off the track to its final place before the battle.
#pragma once

#include "game_flow/game_states/game_state_behavior.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/transform.h"

namespace Core::TrackObjects {

class PlayerNormalizerTrigger final : public Engine::Behaviour {
public:
    void Construct(Game::GameStateBehavior* gameStateBehavior);

    /// Launches Prefinish, then walks the player root horizontally to the destination at `_transitionSpeed`
    /// while the model pivot straightens up; both take the same time.
    void Pull(Engine::Transform* playerPivot);

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Transform> _player;
    Engine::Ref<Engine::Transform> _destination;
    /// Units per second.
    float _transitionSpeed = 5.0f;
    Engine::Ref<Game::GameStateBehavior> _gameStateBehavior;
};

} // namespace Core::TrackObjects
