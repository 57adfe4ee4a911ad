// Where sound goes: the desktop build plays it, headless runs record every play and stop.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// Starts a voice and returns its id (> 0).
    virtual int Play(const AudioClip& clip, float volume, float pitch, bool loop) = 0;
    virtual void Stop(int voice) = 0;
};

class RecordingAudioOutput final : public AudioOutput {
public:
    struct Entry {
        bool play;
        int voice;
        std::string clip;
        float volume;
        float pitch;
        bool loop;
        int frame;
    };

    int Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(int voice) override;
    const std::vector<Entry>& Entries() const { return _entries; }
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
    int _nextVoice = 1;
};

class Audio {
public:
    /// The recording output until the desktop build installs its own; `Runtime::Reset` restores a fresh recorder.
    static AudioOutput& Output();
    static void SetOutput(std::shared_ptr<AudioOutput> output);
    /// The recorder when it is the current output, otherwise null.
    static RecordingAudioOutput* Recorder();
};

} // namespace Engine
