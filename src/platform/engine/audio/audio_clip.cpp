// Audio clip assets.
#include "platform/engine/audio/audio_clip.h"

namespace Engine {
namespace {

// Registers the audio clip asset, its synthesis settings and the waveform names with the
// reflection system, so that each can be reached by text name.
const Reflect::Registrar waveform = Reflect::Class<AudioWaveform>("Engine::AudioWaveform")
                                        .Value("Sine", AudioWaveform::Sine)
                                        .Value("Square", AudioWaveform::Square)
                                        .Value("Noise", AudioWaveform::Noise);
const Reflect::Registrar synthesis = Reflect::Class<AudioSynthesis>("Engine::AudioSynthesis")
                                         .Field("waveform", &AudioSynthesis::waveform)
                                         .Field("frequency", &AudioSynthesis::frequency)
                                         .Field("attack", &AudioSynthesis::attack)
                                         .Field("release", &AudioSynthesis::release)
                                         .Field("volume", &AudioSynthesis::volume);

} // namespace

// The file path and the synthesis block are registered side by side, and a clip may carry both.
// IsSynthesised looks only at whether file is empty, so a clip with a path counts as a file clip
// whatever its synthesis values are.
const Reflect::Registrar AudioClip::_registration = Reflect::Class<AudioClip>("Engine::AudioClip")
                                                        .Base<DataAsset>()
                                                        .Field("file", &AudioClip::file)
                                                        .Field("length", &AudioClip::length)
                                                        .Field("synthesis", &AudioClip::synthesis);

} // namespace Engine
