// The sound mixer without a device: synthesised clips, their volume and pitch, one-shots, loops, master volume, mute.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/audio_device.h"
#include "platform/engine/audio/audio_clip.h"
#include "support/engine_fixture.h"

namespace {

using Desktop::AudioDevice;

class AudioDeviceTest : public TestSupport::EngineTest {
protected:
    // A square wave without attack or release stays at full swing, so the loudest sample equals
    // the volume and the count of non-zero samples equals the playing time in frames.
    Engine::AudioClip* Tone(float seconds, float volume = 1.0f) {
        auto* clip = Engine::Object::New<Engine::AudioClip>();
        clip->length = seconds;
        clip->synthesis.waveform = Engine::AudioWaveform::Square;
        clip->synthesis.frequency = 100.0f;
        clip->synthesis.attack = 0.0f;
        clip->synthesis.release = 0.0f;
        clip->synthesis.volume = volume;
        return clip;
    }
    /// The loudest sample of the next `frames` frames, and how many frames of them sounded.
    std::pair<float, int> Listen(int frames) {
        // Two floats a frame, left and right interleaved, cleared first so that samples from an
        // earlier call cannot be counted again.
        _buffer.assign(static_cast<std::size_t>(frames) * 2, 0.0f);
        _device->MixInto(_buffer.data(), frames);
        float peak = 0.0f;
        int sounding = 0;
        for (int f = 0; f < frames; ++f) {
            // Index f * 2 is the left channel, which stands for the frame.
            peak = std::max(peak, std::abs(_buffer[f * 2]));
            sounding += _buffer[f * 2] != 0.0f ? 1 : 0;
        }
        return {peak, sounding};
    }

    // Nothing pulls sound from this mixer by itself: time passes for its voices when Listen asks
    // for frames.
    std::shared_ptr<AudioDevice> _device = AudioDevice::WithoutDevice();
    std::vector<float> _buffer;
};

TEST_F(AudioDeviceTest, ASynthesisedClipLastsItsLengthWithinItsEnvelope) {
    Engine::AudioClip* clip = Tone(0.5f, 0.5f);
    clip->synthesis.waveform = Engine::AudioWaveform::Noise;
    clip->synthesis.attack = 0.1f;
    clip->synthesis.release = 0.1f;
    const std::vector<float> samples = AudioDevice::Synthesise(*clip);
    // Half a second of mono samples is half the sample rate.
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(AudioDevice::SampleRate / 2));
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    EXPECT_LE(peak, 0.5f);
    EXPECT_GT(peak, 0.4f);
    EXPECT_LT(std::abs(samples.front()), 0.01f) << "the attack starts from silence";
    EXPECT_LT(std::abs(samples.back()), 0.01f) << "the release ends in silence";
}

TEST_F(AudioDeviceTest, OneShotsPlayOnceAtTheirVolumeAndPitchAndLoopsUntilStopped) {
    const int frames = AudioDevice::SampleRate / 10; // the clip's length
    _device->Play(*Tone(0.1f), 0.5f, 1.0f, false);
    // Listening for twice the clip's length puts its end inside the window, so about half the
    // frames sound; the tolerance of 2 allows for rounding there.
    auto [peak, sounding] = Listen(frames * 2);
    EXPECT_NEAR(peak, 0.5f, 1e-3f);
    EXPECT_NEAR(sounding, frames, 2);
    // A one-shot that has run out gives up its voice without a call to Stop.
    EXPECT_EQ(_device->ActiveVoices(), 0);

    _device->Play(*Tone(0.1f), 1.0f, 2.0f, false);
    EXPECT_NEAR(Listen(frames * 2).second, frames / 2, 2) << "twice the pitch, half the time";

    const int loop = _device->Play(*Tone(0.1f), 1.0f, 1.0f, true);
    // Three lengths with no silent frame: the loop leaves no gap where it starts over.
    EXPECT_EQ(Listen(frames * 3).second, frames * 3);
    _device->Stop(loop);
    EXPECT_EQ(Listen(frames).second, 0);
}

TEST_F(AudioDeviceTest, TheMasterVolumeScalesEverythingAndMuteSilencesIt) {
    _device->Play(*Tone(1.0f), 0.8f, 1.0f, true);
    _device->SetMasterVolume(0.5f);
    // Clip volume times master volume: 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(Listen(1000).first, 0.4f, 1e-3f);
    _device->SetMuted(true);
    EXPECT_EQ(Listen(1000).first, 0.0f);
    _device->SetMuted(false);
    _device->SetMasterVolume(7.0f);
    // 7 is held to 1, so the loop is heard at its own 0.8 again, and unmuting has brought the same
    // voice back.
    EXPECT_NEAR(Listen(1000).first, 0.8f, 1e-3f) << "the master volume stops at 1";
}

} // namespace
