// Drops a meteorite near itself every few seconds, each after a warning circle on its landing point.
#pragma once

#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/resources/object_template.h"

namespace Core::TrackObjects {

class MetheoritEmitter final : public Engine::Behaviour {
public:
    /// Above the ground point, where a meteorite appears.
    static constexpr float EMITTION_HEIGHT = 80.0f;

    /// The first emission after `_delay` seconds, then one every `_delay` seconds.
    void Start() override;
    void EmittMetheor();

private:
    static const Reflect::Registrar _registration;

    Engine::Routine EmissionRoutine();

    float _warningDuration = 1.0f;
    float _delay = 2.0f;
    float _maxOffset = 0.0f;
    Engine::Ref<Engine::ObjectTemplate> _metheorTemplate;
    Engine::Ref<Engine::ObjectTemplate> _warningTemplate;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Engine::AudioClip> _meteoritSound;
};

} // namespace Core::TrackObjects
