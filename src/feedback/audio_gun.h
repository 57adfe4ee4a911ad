// The scene's sound player for the battle's weapons and the win confetti: one audio source per sound, each
// started and stopped as a whole with its own clip.
#pragma once

#include "platform/engine/audio/audio_source.h"
#include "platform/engine/core/behaviour.h"

namespace Core::Feedback {

class AudioGun final : public Engine::Behaviour {
public:
    void PlayGunMashineSound() { Play(_gunMashine); }
    void StopGunMashineSound() { Stop(_gunMashine); }
    void PlayFlameThrowerSound() { Play(_flameThrower); }
    void StopFlameThrowerSound() { Stop(_flameThrower); }
    void PlayBlasterSound() { Play(_blaster); }
    void StopBlasterSound() { Stop(_blaster); }
    void PlayRocketLauncherSound() { Play(_rocketLauncher); }
    void StopRocketLauncherSound() { Stop(_rocketLauncher); }
    void PlayConfettiSound() { Play(_confetti); }

private:
    static const Reflect::Registrar _registration;
    static void Play(const Engine::Ref<Engine::AudioSource>& source);
    static void Stop(const Engine::Ref<Engine::AudioSource>& source);

    Engine::Ref<Engine::AudioSource> _gunMashine;
    Engine::Ref<Engine::AudioSource> _flameThrower;
    Engine::Ref<Engine::AudioSource> _blaster;
    Engine::Ref<Engine::AudioSource> _rocketLauncher;
    Engine::Ref<Engine::AudioSource> _confetti;
};

} // namespace Core::Feedback
