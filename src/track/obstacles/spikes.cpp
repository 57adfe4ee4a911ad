// The spikes' rhythm.
#include "track/obstacles/spikes.h"

#include "platform/tween/tweens.h"
#include "track/triggers/death_trigger.h"

namespace Core::TrackObjects {

const Reflect::Registrar Spikes::_registration = Reflect::Class<Spikes>("Core::TrackObjects::Spikes")
                                                     .Base<Engine::Behaviour>()
                                                     .Method("Construct", &Spikes::Construct)
                                                     .Method("Activate", &Spikes::Activate)
                                                     .Method("Deactivate", &Spikes::Deactivate)
                                                     .Field("_spikesTransform", &Spikes::_spikesTransform)
                                                     .Field("_collider", &Spikes::_collider)
                                                     .Field("_activeTime", &Spikes::_activeTime)
                                                     .Field("_delay", &Spikes::_delay)
                                                     .Field("_startDelay", &Spikes::_startDelay)
                                                     .Field("_audioSource", &Spikes::_audioSource)
                                                     .Field("_spikesSound", &Spikes::_spikesSound);

void Spikes::Construct(Game::GameStateBehavior* gameStateBehavior) {
    _gameStateBehavior = gameStateBehavior;
}

void Spikes::Start() {
    // The cycle begins from a known retracted state, whatever the scene was saved with.
    if (_collider)
        _collider->SetEnabled(false);
    if (_spikesTransform)
        _spikesTransform->SetLocalPosition(Engine::Vector3::Zero());
    Invoke(&Spikes::Activate, _startDelay);
}

void Spikes::Activate() {
    if (_audioSource && _spikesSound)
        _audioSource->PlayOneShot(_spikesSound.Get());
    // Enabled before the tween starts, so the spikes already count as deadly during the rise.
    if (_collider)
        _collider->SetEnabled(true);
    // With no block to move there is no tween whose completion could continue the cycle, so the
    // next step is scheduled directly and the collider keeps its rhythm.
    if (!_spikesTransform) {
        Invoke(&Spikes::Deactivate, _activeTime);
        return;
    }
    // _activeTime counts from the end of the rise, not from its start.
    Tween::Tweens::LocalMoveY(_spikesTransform.Get(), OutHeight, MoveTime)
        .SetEase(Tween::Ease::Linear)
        .OnComplete([this] { Invoke(&Spikes::Deactivate, _activeTime); });
}

void Spikes::Deactivate() {
    // Switched off before the block moves, so the retreat is harmless: with the defaults the
    // collider is on for about 1.65 seconds in each cycle.
    if (_collider)
        _collider->SetEnabled(false);
    if (!_spikesTransform) {
        Invoke(&Spikes::Activate, _delay);
        return;
    }
    Tween::Tweens::LocalMoveY(_spikesTransform.Get(), 0.0f, MoveTime).SetEase(Tween::Ease::Linear).OnComplete([this] {
        Invoke(&Spikes::Activate, _delay);
    });
}

void Spikes::Pull() {
    LaunchLose(_gameStateBehavior.Get(), Game::LoseGameState::LoseReason::Spikes);
}

} // namespace Core::TrackObjects
