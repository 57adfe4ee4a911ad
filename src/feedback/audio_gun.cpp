// The weapon sounds.
#include "feedback/audio_gun.h"

namespace Core::Feedback {

// Starts and stops one audio source per sound: the public methods in the header each hand their
// own field to one of the two static helpers here. PlayConfettiSound is the one method registered
// by name; the weapon methods are plain C++ calls.
const Reflect::Registrar AudioGun::_registration = Reflect::Class<AudioGun>("Core::Feedback::AudioGun")
                                                       .Base<Engine::Behaviour>()
                                                       .Field("_gunMashine", &AudioGun::_gunMashine)
                                                       .Field("_flameThrower", &AudioGun::_flameThrower)
                                                       .Field("_blaster", &AudioGun::_blaster)
                                                       .Field("_rocketLauncher", &AudioGun::_rocketLauncher)
                                                       .Field("_confetti", &AudioGun::_confetti)
                                                       .Method("PlayConfettiSound", &AudioGun::PlayConfettiSound);

// An unassigned source is skipped silently, so a scene may leave out a sound.
void AudioGun::Play(const Engine::Ref<Engine::AudioSource>& source) {
    if (source)
        source->Play();
}

// Stopping has the same null rule as Play.
void AudioGun::Stop(const Engine::Ref<Engine::AudioSource>& source) {
    if (source)
        source->Stop();
}

} // namespace Core::Feedback
