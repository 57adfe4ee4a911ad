// The audio output and its headless recorder.
#include "platform/engine/audio/audio_output.h"

#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/time.h"

namespace Engine {
namespace {

// Holds the one current audio output, creating a recorder on first use, and logs plays and stops
// in that recorder. The first access also adds the reset hook, once, which later swaps in a fresh
// recorder through SetOutput.
std::shared_ptr<AudioOutput>& Current() {
    static std::shared_ptr<AudioOutput> current = [] {
        Runtime::AddResetHook([] { Audio::SetOutput(std::make_shared<RecordingAudioOutput>()); });
        return std::make_shared<RecordingAudioOutput>();
    }();
    return current;
}

} // namespace

int RecordingAudioOutput::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
    // Clear leaves this counter alone, so ids keep rising across cleared logs.
    int voice = _nextVoice++;
    _entries.push_back(Entry{true, voice, clip.GetName(), volume, pitch, loop, Time::FrameCount()});
    return voice;
}

void RecordingAudioOutput::Stop(int voice) {
    _entries.push_back(Entry{false, voice, {}, 0.0f, 0.0f, false, Time::FrameCount()});
}

AudioOutput& Audio::Output() {
    return *Current();
}
void Audio::SetOutput(std::shared_ptr<AudioOutput> output) {
    // Null becomes a new recorder, which lets Output dereference without a check.
    Current() = output ? std::move(output) : std::make_shared<RecordingAudioOutput>();
}
RecordingAudioOutput* Audio::Recorder() {
    return dynamic_cast<RecordingAudioOutput*>(Current().get());
}

} // namespace Engine
