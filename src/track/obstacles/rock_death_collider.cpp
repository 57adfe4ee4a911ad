// The rock's deadly part.
#include "track/obstacles/rock_death_collider.h"

#include "platform/engine/core/scene_manager.h"
#include "track/triggers/death_trigger.h"

namespace Core::TrackObjects {

// Ends the run when Pull is called: it raises ExplosionShake first, then launches the lose state
// with a reason chosen by the _rocket field. Both steps happen on each call, as no hit is
// remembered here.
const Reflect::Registrar RockDeathCollider::_registration =
    Reflect::Class<RockDeathCollider>("Core::TrackObjects::RockDeathCollider")
        .Base<Engine::Behaviour>()
        .Method("Construct", &RockDeathCollider::Construct)
        .Field("_rocket", &RockDeathCollider::_rocket)
        .Field("ExplosionShake", &RockDeathCollider::ExplosionShake);

void RockDeathCollider::Construct(Game::GameStateBehavior* gameStateBehavior) {
    _gameStateBehavior = gameStateBehavior;
}

void RockDeathCollider::Start() {
    // A holder received through Construct is kept; the scene is searched only when there is none.
    if (!_gameStateBehavior)
        _gameStateBehavior = Engine::SceneManager::FindObjectOfType<Game::GameStateBehavior>();
}

void RockDeathCollider::Pull() {
    using Reason = Game::LoseGameState::LoseReason;
    ExplosionShake.Invoke();
    LaunchLose(_gameStateBehavior.Get(), _rocket ? Reason::Rocket : Reason::Rock);
}

} // namespace Core::TrackObjects
