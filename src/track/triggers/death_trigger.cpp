// The death volume and the shared launch of a lost run.
#include "track/triggers/death_trigger.h"

namespace Core::TrackObjects {

const Reflect::Registrar DeathTrigger::_registration = Reflect::Class<DeathTrigger>("Core::TrackObjects::DeathTrigger")
                                                           .Base<Engine::Behaviour>()
                                                           .Method("Construct", &DeathTrigger::Construct)
                                                           .Field("_loseReason", &DeathTrigger::_loseReason);

void LaunchLose(Game::GameStateBehavior* gameStateBehavior, Game::LoseGameState::LoseReason reason) {
    if (!gameStateBehavior)
        return;
    gameStateBehavior->SwitchState<Game::LoseGameState>();
    Game::LoseGameState* lose = nullptr;
    if (gameStateBehavior->TryFindState(lose))
        lose->Reason = reason;
    gameStateBehavior->InvokeCurrentState();
}

void DeathTrigger::Construct(Game::GameStateBehavior* gameStateBehavior) {
    _gameStateBehavior = gameStateBehavior;
}

void DeathTrigger::Pull() {
    LaunchLose(_gameStateBehavior.Get(), _loseReason);
}

} // namespace Core::TrackObjects
