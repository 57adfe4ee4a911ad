// The dynamite.
#include "track/damage/dynamite.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/resources/instantiate.h"

namespace Core::TrackObjects {

// Runs a ticking fuse and turns being taken into a blast. Start does the shared pickup set-up and
// launches a routine that plays the tick at a fixed interval. When AddDamage in the base class
// takes the object, it calls OnTaken, which spawns the effect and raises the shake event.
const Reflect::Registrar Dynamite::_registration = Reflect::Class<Dynamite>("Core::TrackObjects::Dynamite")
                                                       .Base<DamagingPickup>()
                                                       .Field("_damage", &Dynamite::_damage)
                                                       .Field("_explosionEffect", &Dynamite::_explosionEffect)
                                                       .Field("_audioSource", &Dynamite::_audioSource)
                                                       .Field("_tickSound", &Dynamite::_tickSound)
                                                       .Field("_intervalBetweenTick", &Dynamite::_intervalBetweenTick)
                                                       .Field("ExplosionShake", &Dynamite::ExplosionShake);

void Dynamite::Start() {
    DamagingPickup::Start();
    StartRoutine(FuseRoutine());
}

Engine::Routine Dynamite::FuseRoutine() {
    // A zero interval would tick every frame without waiting: a tenth of a second is the shortest fuse tick.
    const float interval = _intervalBetweenTick > 0.1f ? _intervalBetweenTick : 0.1f;
    // The first tick comes after half an interval: with 0.5 seconds, ticks fall at about 0.25,
    // 0.75 and 1.25 seconds.
    co_await Engine::WaitSeconds{interval * 0.5f};
    // The loop has no exit of its own, so ticking lasts as long as the engine keeps resuming the
    // routine.
    while (true) {
        // A missing source or clip only silences the tick; the wait below still runs, so the loop
        // keeps yielding.
        if (_audioSource && _tickSound)
            _audioSource->PlayOneShot(_tickSound.Get());
        co_await Engine::WaitSeconds{interval};
    }
}

void Dynamite::OnTaken() {
    if (_explosionEffect)
        if (Engine::SceneObject* blast =
                Engine::Instantiate(_explosionEffect.Get(), GetTransform()->Position(), Engine::Quaternion::Identity()))
            blast->SetActive(true);
    // Raised even when no effect is set or the spawn gave nothing.
    ExplosionShake.Invoke();
}

} // namespace Core::TrackObjects
