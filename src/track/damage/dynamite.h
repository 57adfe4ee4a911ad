// Dynamite lying on the track: its fuse ticks while it exists; taken, it blasts and counts as wrong picks.
#pragma once

#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/resources/object_template.h"
#include "platform/engine/resources/scene_event.h"
#include "track/damage/damaging_pickup.h"

namespace Core::TrackObjects {

class Dynamite final : public DamagingPickup {
public:
    /// Also lights the fuse.
    void Start() override;

    /// Raised with the blast; its calls are bound in the template.
    Engine::SceneEvent ExplosionShake;

private:
    static const Reflect::Registrar _registration;

    int DamageCount() const override { return _damage > 0 ? _damage : 0; }
    void PlaySound(Feedback::AudioPickableElements& audio) const override { audio.PlayDynamiteSound(); }
    void OnTaken() override;
    Engine::Routine FuseRoutine();

    int _damage = 1;
    Engine::Ref<Engine::ObjectTemplate> _explosionEffect;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Engine::AudioClip> _tickSound;
    /// Seconds between ticks.
    float _intervalBetweenTick = 0.5f;
};

} // namespace Core::TrackObjects
