// The finish volume.
#include "track/triggers/finish_trigger.h"

namespace Core::TrackObjects {

const Reflect::Registrar FinishTrigger::_registration =
    Reflect::Class<FinishTrigger>("Core::TrackObjects::FinishTrigger")
        .Base<Engine::Behaviour>()
        .Method("Construct", &FinishTrigger::Construct);

void FinishTrigger::Construct(Game::GameStateBehavior* gameStateBehavior) {
    _gameStateBehavior = gameStateBehavior;
}

void FinishTrigger::Pull() {
    if (!_gameStateBehavior)
        return;
    _gameStateBehavior->SwitchState<Game::FinishGameState>();
    _gameStateBehavior->InvokeCurrentState();
}

} // namespace Core::TrackObjects
