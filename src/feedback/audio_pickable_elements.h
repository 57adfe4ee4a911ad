// The scene's sound player for everything the creature picks up: one audio source and clip per sound, played as
// one-shots so that sounds of different kinds overlap.
#pragma once

#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/core/behaviour.h"

namespace Core::Feedback {

class AudioPickableElements final : public Engine::Behaviour {
public:
    struct Sound {
        Engine::Ref<Engine::AudioSource> source;
        Engine::Ref<Engine::AudioClip> clip;
        void Play() const;
    };

    void PlayWrongElementSound() const { _wrongElement.Play(); }
    /// Each right pick in a row plays a step higher than the last, up to `_maxPitchSteps` steps; a pause longer
    /// than `_streakSeconds` or a wrong pick starts again at the authored pitch.
    void PlayTrueElementSound();
    void PlayDynamiteSound() const { _dynamite.Play(); }
    void PlayCrossbowBulletSound() const { _crossbowBullet.Play(); }
    void PlayGunMashineBulletSound() const { _gunMashineBullet.Play(); }
    void PlayCatapultStoneSound() const { _catapultStone.Play(); }
    void PlayKeyPickSound() const { _keyPick.Play(); }
    void PlayInkPickSound() const { _inkPick.Play(); }
    void ResetPitchTrueElementSound() { _countPickUpTrueElement = 0; }
    void Awake() override;

    int CountPickUpTrueElement() const { return _countPickUpTrueElement; }

private:
    static const Reflect::Registrar _registration;

    Sound _wrongElement;
    Sound _trueElement;
    Sound _dynamite;
    Sound _crossbowBullet;
    Sound _gunMashineBullet;
    Sound _catapultStone;
    Sound _keyPick;
    Sound _inkPick;
    int _countPickUpTrueElement = 0;
    /// Game seconds of the last right pick.
    float _timePickUpTrueElement = 0.0f;
    float _streakSeconds = 1.5f;
    /// Added to the pitch per right pick in a row.
    float _pitchStep = 0.06f;
    int _maxPitchSteps = 8;
    float _authoredPitch = 1.0f;
};

} // namespace Core::Feedback
