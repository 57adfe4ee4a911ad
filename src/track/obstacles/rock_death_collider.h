// The deadly part of a rock, a rocket or a deadly bullet: touching it loses the run with reason Rock or Rocket.
#pragma once

#include "game_flow/game_states/game_state_behavior.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/resources/scene_event.h"

namespace Core::TrackObjects {

class RockDeathCollider final : public Engine::Behaviour {
public:
    void Construct(Game::GameStateBehavior* gameStateBehavior);
    /// Spawned copies are never injected: they find the scene's state holder themselves.
    void Start() override;

    void Pull();
    bool IsRocket() const { return _rocket; }

    /// Raised with each deadly hit; a rocket's template binds the camera's explosion shake to it.
    Engine::SceneEvent ExplosionShake;

private:
    static const Reflect::Registrar _registration;

    bool _rocket = false;
    Engine::Ref<Game::GameStateBehavior> _gameStateBehavior;
};

} // namespace Core::TrackObjects
