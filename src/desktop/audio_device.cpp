// The sound device.
#include "desktop/audio_device.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>

#include <SDL2/SDL.h>

#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/resources/resources.h"

namespace Desktop {
namespace {

// Plays clips through SDL: Play fetches a clip's mono samples from the cache, filling it on first
// use from a WAV file or the synthesiser, and puts them in a voice. SDL then calls Callback on its
// own thread, where MixInto adds the voices into the stereo stream. The voices are shared by both
// sides, so game code touches them only under the device lock; the cache stays on the caller's
// side.
constexpr int Channels = 2;
/// The longest clip kept in memory, in seconds: a bad length in a data file must not fill the memory.
constexpr float LongestClip = 30.0f;

/// A WAV file as mono samples at the device's rate; empty when it cannot be read.
std::vector<float> ReadWav(const std::string& path, std::string& error) {
    SDL_AudioSpec wav{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &wav, &data, &length)) {
        error = SDL_GetError();
        return {};
    }
    SDL_AudioCVT cvt;
    std::vector<float> samples;
    if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS, 1, AudioDevice::SampleRate) >= 0) {
        // The conversion works in place, so the buffer needs room for its largest stage, which is
        // len_mult times the input.
        std::vector<Uint8> buffer(static_cast<std::size_t>(length) * std::max(1, cvt.len_mult));
        std::copy(data, data + length, buffer.begin());
        cvt.buf = buffer.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) == 0) {
            const auto* converted = reinterpret_cast<const float*>(buffer.data());
            // len_cvt counts bytes: 2000 converted bytes are 500 samples.
            samples.assign(converted, converted + cvt.len_cvt / static_cast<int>(sizeof(float)));
        } else {
            error = SDL_GetError();
        }
    } else {
        error = SDL_GetError();
    }
    SDL_FreeWAV(data);
    return samples;
}

} // namespace

std::shared_ptr<AudioDevice> AudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // The sound servers first, as SDL orders them; ALSA only where there is sound hardware (without any it fills
    // the terminal with its own errors); never the drivers that write to a file or nowhere.
    std::error_code noFolder;
    // The error_code overload keeps a failed check from throwing; it just counts as no hardware.
    const bool hardware = std::filesystem::exists("/dev/snd", noFolder);
    bool started = false;
    for (int i = 0; i < SDL_GetNumAudioDrivers() && !started; ++i) {
        const std::string driver = SDL_GetAudioDriver(i);
        if (driver == "disk" || driver == "dummy" || (driver == "alsa" && !hardware))
            continue;
        // SDL_AudioInit replaces the driver that the subsystem start picked, so the filter above
        // decides which one is used.
        started = SDL_AudioInit(driver.c_str()) == 0;
    }
    if (!started) {
        error = "no sound server or sound card";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::shared_ptr<AudioDevice> device(new AudioDevice());
    SDL_AudioSpec want{};
    want.freq = SampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = Channels;
    want.samples = 1024;
    want.callback = &AudioDevice::Callback;
    // SDL keeps this raw pointer, so the destructor has to close the device before the object
    // goes.
    want.userdata = device.get();
    SDL_AudioSpec have{};
    // No format changes are allowed, so SDL converts for the hardware itself and the callback can
    // count on stereo floats at SampleRate.
    device->_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device->_device == 0) {
        error = SDL_GetError();
        // The destructor skips its clean-up when _device is 0, so each failure path must balance
        // the subsystem start itself.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens devices paused; no callback runs until this.
    SDL_PauseAudioDevice(device->_device, 0);
    return device;
}

AudioDevice::~AudioDevice() {
    if (_device) {
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioDevice::SetMasterVolume(float volume) {
    // Set without the device lock, since the mixer loads the value atomically.
    _master = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
}

std::vector<float> AudioDevice::Synthesise(const Engine::AudioClip& clip) {
    const Engine::AudioSynthesis& s = clip.synthesis;
    const float attack = std::max(0.0f, s.attack), release = std::max(0.0f, s.release);
    // Without a length of its own, a clip lasts just as long as its attack and release.
    float length = clip.length > 0.0f ? clip.length : attack + release;
    // A non-finite length becomes 0 and gives an empty clip.
    length = std::min(std::isfinite(length) ? length : 0.0f, LongestClip);
    const int count = static_cast<int>(length * SampleRate);
    std::vector<float> samples(static_cast<std::size_t>(std::max(0, count)));
    // A fixed seed: the same clip always sounds the same.
    std::uint32_t noise = 0x9E3779B9u;
    const float volume = std::clamp(s.volume, 0.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / SampleRate;
        float wave = 0.0f;
        switch (s.waveform) {
        case Engine::AudioWaveform::Sine:
            wave = std::sin(2.0f * std::numbers::pi_v<float> * s.frequency * t);
            break;
        case Engine::AudioWaveform::Square:
            // High for the first half of each period: at 100 Hz, 5 ms at 1 and then 5 ms at -1.
            wave = std::fmod(s.frequency * t, 1.0f) < 0.5f ? 1.0f : -1.0f;
            break;
        case Engine::AudioWaveform::Noise:
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            // Maps the 32-bit value onto -1 to 1: 0 would give -1 and 2147483648 gives 0.
            wave = static_cast<float>(noise) / 2147483648.0f - 1.0f;
            break;
        }
        float envelope = 1.0f;
        if (attack > 0.0f && t < attack)
            envelope = t / attack;
        // Where attack and release overlap, the lower ramp wins. With a length of 0.3 and a
        // release of 0.2, t = 0.2 gives 0.5; the fade to silence avoids a click at the end.
        if (release > 0.0f && length - t < release)
            envelope = std::min(envelope, (length - t) / release);
        samples[static_cast<std::size_t>(i)] = wave * envelope * volume;
    }
    return samples;
}

const std::vector<float>* AudioDevice::Samples(const Engine::AudioClip& clip) {
    auto found = _clips.find(clip.GetInstanceID());
    if (found != _clips.end())
        return found->second.get();
    std::vector<float> samples;
    if (clip.IsSynthesised()) {
        samples = Synthesise(clip);
    } else {
        std::string error;
        samples = ReadWav(Engine::Resources::FullPath(clip.file), error);
        if (samples.empty())
            Engine::Debug::LogWarning("Sound " + clip.file + " is silent: " + error, &clip);
    }
    // Failed clips are cached as empty too, so the file is not read again and the warning comes
    // once per clip. Voices keep pointers to these vectors; the unique_ptr keeps their addresses
    // fixed while the map grows.
    return _clips.emplace(clip.GetInstanceID(), std::make_unique<std::vector<float>>(std::move(samples)))
        .first->second.get();
}

int AudioDevice::Play(const Engine::AudioClip& clip, float volume, float pitch, bool loop) {
    // Loaded before the lock is taken, so reading a file does not hold up the mixer.
    const std::vector<float>* samples = Samples(clip);
    const int id = _nextId++;
    // A sound that cannot play still gets an id of its own, so callers need no special case.
    if (samples->empty() || !std::isfinite(pitch) || pitch <= 0.0f)
        return id;
    SDL_LockAudioDevice(_device);
    // A free voice, else the oldest one-shot gives way.
    Voice* slot = nullptr;
    for (Voice& v : _voices)
        if (!v.samples) {
            slot = &v;
            break;
        }
    // Ids only grow, so the smallest is the oldest. Loops are never cut off: if they fill all
    // voices, the new sound is dropped.
    if (!slot)
        for (Voice& v : _voices)
            if (!v.loop && (!slot || v.id < slot->id))
                slot = &v;
    if (slot)
        *slot = Voice{id, samples, 0.0, pitch, std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f, loop};
    SDL_UnlockAudioDevice(_device);
    return id;
}

void AudioDevice::Stop(int voice) {
    SDL_LockAudioDevice(_device);
    for (Voice& v : _voices)
        if (v.id == voice)
            v = Voice{};
    SDL_UnlockAudioDevice(_device);
}

int AudioDevice::ActiveVoices() const {
    SDL_LockAudioDevice(_device);
    const int count = static_cast<int>(
        std::count_if(_voices.begin(), _voices.end(), [](const Voice& v) { return v.samples != nullptr; }));
    SDL_UnlockAudioDevice(_device);
    return count;
}

void AudioDevice::Callback(void* self, unsigned char* stream, int bytes) {
    // One frame is two floats: 8192 bytes make 1024 frames.
    static_cast<AudioDevice*>(self)->MixInto(reinterpret_cast<float*>(stream),
                                             bytes / static_cast<int>(sizeof(float) * Channels));
}

void AudioDevice::MixInto(float* out, int frames) {
    // SDL does not clear the buffer, and the voices below only add to it.
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * Channels, 0.0f);
    const float master = _muted ? 0.0f : _master.load();
    for (Voice& v : _voices) {
        if (!v.samples)
            continue;
        const std::vector<float>& s = *v.samples;
        const double size = static_cast<double>(s.size());
        for (int f = 0; f < frames; ++f) {
            // Checked before each read so the index stays in range; an empty clip never gets here
            // because Play turns it away.
            if (v.position >= size) {
                if (!v.loop) {
                    v = Voice{};
                    break;
                }
                // Keeps the fraction, so a loop does not drift: with 100 samples, 100.5 goes on at
                // 0.5.
                v.position = std::fmod(v.position, size);
            }
            // Linear steps between samples: a pitch other than 1 reads the clip faster or slower.
            const auto i = static_cast<std::size_t>(v.position);
            const float frac = static_cast<float>(v.position - static_cast<double>(i));
            // The last sample blends into the first when looping, and into silence otherwise.
            const float next = i + 1 < s.size() ? s[i + 1] : (v.loop ? s[0] : 0.0f);
            const float value = (s[i] + (next - s[i]) * frac) * v.volume * master;
            out[f * Channels] += value;
            out[f * Channels + 1] += value;
            // A step of 1.5 moves three samples in two frames, which raises the pitch and shortens
            // the sound.
            v.position += v.step;
        }
    }
    // Clamped only after all voices are summed: two at 0.8 make 1.6, which goes out as 1.
    for (int i = 0; i < frames * Channels; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace Desktop
