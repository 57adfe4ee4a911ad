// The pickup sounds.
#include "feedback/audio_pickable_elements.h"

namespace Core::Feedback {

namespace {

const Reflect::Registrar sound =
    Reflect::Class<AudioPickableElements::Sound>("Core::Feedback::AudioPickableElements::Sound")
        .Field("source", &AudioPickableElements::Sound::source)
        .Field("clip", &AudioPickableElements::Sound::clip);

} // namespace

const Reflect::Registrar AudioPickableElements::_registration =
    Reflect::Class<AudioPickableElements>("Core::Feedback::AudioPickableElements")
        .Base<Engine::Behaviour>()
        .Field("_wrongElement", &AudioPickableElements::_wrongElement)
        .Field("_trueElement", &AudioPickableElements::_trueElement)
        .Field("_dynamite", &AudioPickableElements::_dynamite)
        .Field("_crossbowBullet", &AudioPickableElements::_crossbowBullet)
        .Field("_gunMashineBullet", &AudioPickableElements::_gunMashineBullet)
        .Field("_catapultStone", &AudioPickableElements::_catapultStone)
        .Field("_keyPick", &AudioPickableElements::_keyPick)
        .Field("_inkPick", &AudioPickableElements::_inkPick);

void AudioPickableElements::Sound::Play() const {
    if (source && clip)
        source->PlayOneShot(clip.Get());
}

void AudioPickableElements::PlayTrueElementSound() {
    ++_countPickUpTrueElement;
    _trueElement.Play();
}

} // namespace Core::Feedback
