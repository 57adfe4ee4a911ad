// Audio sources on the headless output: plays, one-shots that overlap, stops and the record.
#include <gtest/gtest.h>

#include "platform/engine/audio/audio_output.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"
#include "support/engine_fixture.h"

namespace {

using namespace Engine;

// Plays clips over stepped frames and checks them through the recorder, where each started voice
// gets a number and a stop names the voice it ended. Clip makes a synthesized clip of a given
// length, and Record turns the entries into short strings that can be compared in order.
class AudioSourceTest : public TestSupport::EngineTest {
protected:
    static AudioClip* Clip(const char* name, float length) {
        auto* c = Object::New<AudioClip>();
        c->SetName(name);
        c->length = length;
        c->synthesis.waveform = AudioWaveform::Square;
        return c;
    }
    static std::vector<std::string> Record() {
        std::vector<std::string> out;
        for (const auto& e : Audio::Recorder()->Entries())
            out.push_back((e.play ? "play " + e.clip : "stop") + " #" + std::to_string(e.voice));
        return out;
    }
};

TEST_F(AudioSourceTest, OneShotsOverlapAndStopEndsThemAll) {
    AudioClip* jump = Clip("Jump", 0.5f);
    auto* source = SceneObject::Create("Player")->AddComponent<AudioSource>();
    source->PlayOneShot(jump);
    // Only 0.1 s of the 0.5 s clip has passed, so the first voice is still sounding when the
    // second starts.
    Step(1, 0.1f);
    source->PlayOneShot(jump, 0.5f);
    EXPECT_EQ(source->VoiceCount(), 2);
    EXPECT_FALSE(source->IsPlaying()); // one-shots are not the source's clip
    EXPECT_FLOAT_EQ(Audio::Recorder()->Entries()[1].volume, 0.5f);

    source->Stop();
    EXPECT_EQ(source->VoiceCount(), 0);
    EXPECT_EQ(Record(), (std::vector<std::string>{"play Jump #1", "play Jump #2", "stop #1", "stop #2"}));
}

TEST_F(AudioSourceTest, ClipPlaysForItsLengthAtItsPitchAndOnAwake) {
    SceneObject* o = SceneObject::Create("Music");
    // The object stays inactive while clip and pitch are set, because activating it is what starts
    // the clip; no Play call is made.
    o->SetActive(false);
    auto* source = o->AddComponent<AudioSource>();
    source->clip = Clip("Theme", 1.0f);
    source->pitch = 2.0f;
    o->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    // Pitch 2 plays the 1 s clip in 0.5 s: it still sounds after 0.4 s and has ended after 0.6 s.
    Step(4, 0.1f);
    EXPECT_TRUE(source->IsPlaying());
    Time::SetTimeScale(0.0f); // sound runs on unscaled time
    Step(2, 0.1f);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    // Three seconds are six passes of the clip, so only looping keeps it playing.
    Step(30, 0.1f);
    EXPECT_TRUE(source->IsPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    // A disabled source starts nothing, so the record ends with "stop #2". Voice 1 has no stop
    // entry because it ran out by itself.
    source->Play();
    EXPECT_EQ(Record(), (std::vector<std::string>{"play Theme #1", "play Theme #2", "stop #2"}));
}

} // namespace
