// Audio sources.
#include "platform/engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/audio/audio_output.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"

namespace Engine {

// Plays a clip and overlapping one-shots through the current audio output, and tracks them by
// estimated end time. The output never reports that a voice has finished, so each voice stores
// when it should end in unscaled time, and IsPlaying, VoiceCount and Stop compare that with the
// clock. Awake only notes that playback is wanted; the first enable starts it, and disabling stops
// everything.
const Reflect::Registrar AudioSource::_registration = Reflect::Class<AudioSource>("Engine::AudioSource")
                                                          .Base<Component>()
                                                          .Field("clip", &AudioSource::clip)
                                                          .Field("volume", &AudioSource::volume)
                                                          .Field("pitch", &AudioSource::pitch)
                                                          .Field("loop", &AudioSource::loop)
                                                          .Field("playOnAwake", &AudioSource::playOnAwake)
                                                          .Field("enabled", &AudioSource::_enabled);

void AudioSource::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    EnabledChanged();
}

bool AudioSource::Usable() const {
    return IsEnabledInHierarchy() && !IsDestroying();
}

float AudioSource::EndTime(const AudioClip& c) const {
    // Direction does not affect duration, and the floor avoids dividing by zero. A 3 second clip
    // at pitch -2 lasts 1.5 seconds; at pitch 0 it is counted as lasting 30000.
    float speed = std::fabs(pitch) > 1e-4f ? std::fabs(pitch) : 1e-4f;
    return Time::UnscaledTime() + c.length / speed;
}

void AudioSource::Play() {
    AudioClip* c = clip.Get();
    if (!c || !Usable())
        return;
    if (IsPlaying())
        Audio::Output().Stop(_main.id);
    // Volume, pitch and loop are taken at this moment; changing the fields later alters neither
    // this voice nor its end time.
    _main = Voice{Audio::Output().Play(*c, volume, pitch, loop), EndTime(*c), loop};
}

void AudioSource::Stop() {
    if (_main.id != 0 && IsPlaying())
        Audio::Output().Stop(_main.id);
    _main = Voice{0, 0.0f, false};
    // One-shots past their end time are dropped without a stop call.
    for (const Voice& v : _oneShots)
        if (v.endsAt > Time::UnscaledTime())
            Audio::Output().Stop(v.id);
    _oneShots.clear();
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !Usable())
        return;
    float now = Time::UnscaledTime();
    // Finished one-shots are cleared out here so that the list does not grow with every call.
    _oneShots.erase(std::remove_if(_oneShots.begin(), _oneShots.end(), [&](const Voice& v) { return v.endsAt <= now; }),
                    _oneShots.end());
    _oneShots.push_back(
        Voice{Audio::Output().Play(*oneShot, volume * volumeScale, pitch, false), EndTime(*oneShot), false});
}

bool AudioSource::IsPlaying() const {
    // A looping voice ignores its end time and counts as playing until Stop resets the id to 0.
    return _main.id != 0 && (_main.loop || Time::UnscaledTime() < _main.endsAt);
}

int AudioSource::VoiceCount() const {
    float now = Time::UnscaledTime();
    int count = IsPlaying() ? 1 : 0;
    for (const Voice& v : _oneShots)
        if (v.endsAt > now)
            ++count;
    return count;
}

void AudioSource::EngineAwake() {
    // Awake runs before the enable call; the clip starts once enabled.
    _playOnEnable = playOnAwake;
}

void AudioSource::EngineEnable() {
    if (_playOnEnable) {
        // Cleared before playing, so disabling and enabling the source again does not restart the
        // clip.
        _playOnEnable = false;
        Play();
    }
}

void AudioSource::EngineDisable() {
    Stop();
}

} // namespace Engine
