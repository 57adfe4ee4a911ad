// The death volume.
#include "track/triggers/death_trigger.h"

namespace Core::TrackObjects {

// Passes its own lose reason, together with the state holder received through Construct, to
// LaunchLose when Pull is called. The reason is a registered field that defaults to Fall, so one
// class can serve volumes with different causes of death.
const Reflect::Registrar DeathTrigger::_registration = Reflect::Class<DeathTrigger>("Core::TrackObjects::DeathTrigger")
                                                           .Base<Engine::Behaviour>()
                                                           .Method("Construct", &DeathTrigger::Construct)
                                                           .Field("_loseReason", &DeathTrigger::_loseReason);

void DeathTrigger::Construct(Game::GameStateBehavior* gameStateBehavior) {
    _gameStateBehavior = gameStateBehavior;
}

void DeathTrigger::Pull() {
    LaunchLose(_gameStateBehavior.Get(), _loseReason);
}

} // namespace Core::TrackObjects
