// Audio clip assets: a sound file with its length, or a short description a sound is synthesised from.
#pragma once

#include <string>

#include "platform/engine/core/object.h"
#include "platform/engine/resources/data_asset.h"

namespace Engine {

enum class AudioWaveform { Sine, Square, Noise };

/// A tone or noise with an attack / release envelope.
struct AudioSynthesis {
    AudioWaveform waveform = AudioWaveform::Sine;
    /// Hertz; ignored for noise.
    float frequency = 440.0f;
    /// Seconds.
    float attack = 0.01f;
    float release = 0.1f;
    float volume = 1.0f;
};

class AudioClip final : public DataAsset {
public:
    /// Resource path of the sound file; empty for a synthesised clip.
    std::string file;
    /// Seconds; for a file, taken from its metadata (headless runs never decode it).
    float length = 0.0f;
    AudioSynthesis synthesis;

    bool IsSynthesised() const { return file.empty(); }

private:
    static const Reflect::Registrar _registration;
};

} // namespace Engine
