// The engine's sound through SDL's audio device: clips synthesised (or read from WAV files) once, mixed at their
// volume and pitch, one-shots and loops, under a master volume and mute.
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/audio/audio_output.h"

namespace Desktop {

class AudioDevice final : public Engine::AudioOutput {
public:
    /// Null, with one line saying why in `error`, when no sound device can be opened.
    static std::shared_ptr<AudioDevice> Open(std::string& error);
    /// Mixes only when asked (`MixInto`): for tests.
    static std::shared_ptr<AudioDevice> WithoutDevice() { return std::shared_ptr<AudioDevice>(new AudioDevice()); }
    ~AudioDevice() override;
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    int Play(const Engine::AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;

    /// 0..1, multiplied into every voice.
    float MasterVolume() const { return _master.load(); }
    void SetMasterVolume(float volume);
    bool Muted() const { return _muted.load(); }
    void SetMuted(bool muted) { _muted = muted; }
    /// Voices sounding now.
    int ActiveVoices() const;

    static constexpr int SampleRate = 48000;
    static constexpr int Voices = 32;

    /// The samples of a clip at `SampleRate`, mono, -1..1: the synthesised tone or noise with its envelope.
    static std::vector<float> Synthesise(const Engine::AudioClip& clip);
    /// What the device asks for: `frames` stereo frames of every voice mixed (voices that end are freed).
    void MixInto(float* out, int frames);

private:
    AudioDevice() = default;
    static void Callback(void* self, unsigned char* stream, int bytes);
    const std::vector<float>* Samples(const Engine::AudioClip& clip);

    struct Voice {
        int id = 0;
        const std::vector<float>* samples = nullptr;
        double position = 0.0;
        float step = 1.0f;
        float volume = 1.0f;
        bool loop = false;
    };

    unsigned _device = 0;
    /// Clips by instance id; kept for the device's life, so a voice never outlives its samples.
    std::unordered_map<int, std::unique_ptr<std::vector<float>>> _clips;
    /// Touched by the game thread only while the device is locked.
    std::array<Voice, Voices> _voices{};
    int _nextId = 1;
    std::atomic<float> _master{1.0f};
    std::atomic<bool> _muted{false};
};

} // namespace Desktop
