// Audio sources: a clip with volume, pitch and loop, played, stopped or fired as overlapping one-shots.
#pragma once

#include <vector>

#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/core/component.h"

namespace Engine {

class AudioSource final : public Component {
public:
    Ref<AudioClip> clip;
    /// 0..1.
    float volume = 1.0f;
    /// Playback speed; 2 plays an octave higher in half the time.
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = true;

    bool GetEnabled() const { return _enabled; }
    /// A disabled source stops and ignores play requests.
    void SetEnabled(bool enabled);

    /// Restarts the source's own clip.
    void Play();
    /// Stops the clip and every one-shot of this source.
    void Stop();
    /// Plays `oneShot` on top of whatever plays; `volumeScale` multiplies the volume.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);
    /// The source's own clip (not one-shots) is sounding; game time, unscaled.
    bool IsPlaying() const;
    int VoiceCount() const;

protected:
    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;
    bool EngineEnabled() const override { return _enabled; }

private:
    static const Reflect::Registrar _registration;

    struct Voice {
        int id;
        float endsAt;
        bool loop;
    };
    bool Usable() const;
    float EndTime(const AudioClip& c) const;

    bool _enabled = true;
    bool _playOnEnable = false;
    Voice _main{0, 0.0f, false};
    std::vector<Voice> _oneShots;
};

} // namespace Engine
