// The normalizer volume.
#include "track/triggers/player_normalizer_trigger.h"

#include "platform/tween/tweens.h"

namespace Core::TrackObjects {

// Switches the game to its prefinish state and glides the player to a destination. Pull does both
// in that order, using the holder from Construct and the transforms registered as fields; the
// caller supplies the pivot to straighten.
const Reflect::Registrar PlayerNormalizerTrigger::_registration =
    Reflect::Class<PlayerNormalizerTrigger>("Core::TrackObjects::PlayerNormalizerTrigger")
        .Base<Engine::Behaviour>()
        .Method("Construct", &PlayerNormalizerTrigger::Construct)
        .Field("_player", &PlayerNormalizerTrigger::_player)
        .Field("_destination", &PlayerNormalizerTrigger::_destination)
        .Field("_transitionSpeed", &PlayerNormalizerTrigger::_transitionSpeed);

void PlayerNormalizerTrigger::Construct(Game::GameStateBehavior* gameStateBehavior) {
    _gameStateBehavior = gameStateBehavior;
}

void PlayerNormalizerTrigger::Pull(Engine::Transform* playerPivot) {
    // Independent of the move: the state is launched even if the player or the destination is
    // missing.
    if (_gameStateBehavior) {
        _gameStateBehavior->SwitchState<Game::PrefinishGameState>();
        _gameStateBehavior->InvokeCurrentState();
    }
    Engine::Transform* player = _player.Get();
    Engine::Transform* destination = _destination.Get();
    if (!player || !destination)
        return;
    Engine::Vector3 from = player->Position();
    Engine::Vector3 to = destination->Position();
    // The player keeps its own height. From (0, 2, 0) to a destination at (3, 0, 4) the target is
    // (3, 2, 4), 5 units away, which takes 1 second at speed 5.
    Engine::Vector3 target(to.x, from.y, to.z);
    // A speed of zero or less would never arrive: the move is then immediate.
    float duration = _transitionSpeed > 0.0f ? Engine::Vector3::Distance(from, target) / _transitionSpeed : 0.0f;
    Tween::Sequence sequence = Tween::Tweens::NewSequence();
    sequence.Append(Tween::Tweens::Move(player, target, duration).SetEase(Tween::Ease::Linear));
    // Inserted at time 0 so that the turn runs alongside the move; appended, it would wait for the
    // move to end. Without a pivot only the move plays.
    if (playerPivot)
        sequence.Insert(
            0.0f,
            Tween::Tweens::LocalRotate(playerPivot, Engine::Vector3::Zero(), duration).SetEase(Tween::Ease::Linear));
}

} // namespace Core::TrackObjects
