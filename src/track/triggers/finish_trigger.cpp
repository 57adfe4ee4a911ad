// The finish volume.
#include "track/triggers/finish_trigger.h"

#include "platform/engine/core/scene_object.h"

namespace Core::TrackObjects {

// Hides a list of objects and then moves the game into its finish state, both from Pull. The state
// holder comes from Construct.
const Reflect::Registrar FinishTrigger::_registration =
    Reflect::Class<FinishTrigger>("Core::TrackObjects::FinishTrigger")
        .Base<Engine::Behaviour>()
        .Method("Construct", &FinishTrigger::Construct)
        .Field("_hiddenWhenPassed", &FinishTrigger::_hiddenWhenPassed);

void FinishTrigger::Construct(Game::GameStateBehavior* gameStateBehavior) {
    _gameStateBehavior = gameStateBehavior;
}

void FinishTrigger::Pull() {
    // Done before the holder is checked, so the objects vanish even when there is no state to
    // switch. Empty entries are skipped.
    for (const auto& object : _hiddenWhenPassed)
        if (object)
            object->SetActive(false);
    if (!_gameStateBehavior)
        return;
    // Selecting comes first, because the next call acts on whichever state is current.
    _gameStateBehavior->SwitchState<Game::FinishGameState>();
    _gameStateBehavior->InvokeCurrentState();
}

} // namespace Core::TrackObjects
