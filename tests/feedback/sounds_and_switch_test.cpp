// The vibration switch as stored, and the pitch of the right-element sound over a streak of picks.
#include <vector>

#include <gtest/gtest.h>

#include "feedback/audio_pickable_elements.h"
#include "feedback/vibration_switch.h"
#include "platform/engine/audio/audio_output.h"
#include "platform/engine/settings/settings.h"
#include "support/engine_fixture.h"
#include "support/set_field.h"

namespace Core::Feedback {
namespace {

// Checks the stored vibration setting and the pitch of repeated right-element sounds. The first
// test writes the setting directly and through the switch, the second plays picks and reads each
// pitch from the audio recorder, with engine steps as the pauses between them.
class FeedbackTest : public TestSupport::EngineTest {};

TEST_F(FeedbackTest, OnlyAStoredOneOrNothingAllowsVibration) {
    EXPECT_TRUE(VibrationSwitch::IsVibrationAllowed()) << "a fresh install vibrates";
    const struct {
        int stored;
        bool allowed;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    // Only an exact 1 counts as on, so 2 and -1 read as off just like 0.
    for (const auto& c : cases) {
        Engine::Settings::SetInt("VibrationAllowed", c.stored);
        EXPECT_EQ(VibrationSwitch::IsVibrationAllowed(), c.allowed) << c.stored;
    }
    VibrationSwitch::SetVibrationAllowed(true);
    EXPECT_EQ(Engine::Settings::GetInt("VibrationAllowed"), 1);
    VibrationSwitch::SetVibrationAllowed(false);
    EXPECT_EQ(Engine::Settings::GetInt("VibrationAllowed"), 0);
}

TEST_F(FeedbackTest, RightPicksInARowRiseInPitchUntilAPauseOrAWrongPick) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Audio Pickable Elements");
    auto* source = object->AddComponent<Engine::AudioSource>();
    source->playOnAwake = false;
    // A start other than 1 shows that the steps are added to the authored pitch.
    source->pitch = 0.9f; // as authored
    auto* audio = object->AddComponent<AudioPickableElements>();
    AudioPickableElements::Sound sound{Engine::Ref<Engine::AudioSource>(source),
                                       Engine::Ref<Engine::AudioClip>(Engine::Object::New<Engine::AudioClip>())};
    sound.clip->length = 0.1f;
    TestSupport::SetField(audio, "_trueElement", sound);
    TestSupport::SetField(audio, "_pitchStep", 0.1f);
    TestSupport::SetField(audio, "_maxPitchSteps", 2);
    TestSupport::SetField(audio, "_streakSeconds", 1.0f);
    audio->Awake(); // reads the authored pitch again now that the sound is set

    std::vector<float> pitches;
    // The pitch is read right after the play, while its entry is still the last one. The 30 steps
    // then pass 0.5 s, within the 1 s streak.
    auto pick = [&] {
        audio->PlayTrueElementSound();
        pitches.push_back(Engine::Audio::Recorder()->Entries().back().pitch);
        Step(30, 1.0f / 60.0f);
    };
    pick();
    pick();
    pick();
    // With at most two steps the pitch stays at 0.9 + 2 * 0.1 = 1.1.
    pick(); // the streak's top step
    audio->ResetPitchTrueElementSound();
    pick();
    // With the 0.5 s inside pick the pause comes to 2 s.
    Step(90, 1.0f / 60.0f); // a pause longer than the streak allows
    pick();
    const std::vector<float> expected{0.9f, 1.0f, 1.1f, 1.1f, 0.9f, 0.9f};
    ASSERT_EQ(pitches.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(pitches[i], expected[i], 1e-5f) << "pick " << i;
}

} // namespace
} // namespace Core::Feedback
