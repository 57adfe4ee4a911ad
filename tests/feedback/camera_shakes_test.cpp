// The profile shake of the run camera and the wrong-element shake: what the noise gains do over time.
#include <gtest/gtest.h>

#include "feedback/camera_shake_wrong_element.h"
#include "feedback/gameplay_camera_shaker.h"
#include "platform/camera/virtual_camera.h"
#include "support/engine_fixture.h"
#include "support/set_field.h"

namespace Core::Feedback {
namespace {

// Drives the two camera shakers in fixed 0.02 s frames and reads the gains they leave on the
// virtual camera's noise stage. SetUp creates the camera and a child object for the shaker, each
// test adds and configures one shaker, and Run advances time between checks. Profile builds the
// shake settings for the tests that use them.
constexpr float Frame = 0.02f;

ShakeProfile* Profile(float frequency, float intensity, float time, float delay) {
    auto* profile = Engine::Object::New<ShakeProfile>();
    profile->frequency = frequency;
    profile->intensity = intensity;
    profile->time = time;
    profile->delay = delay;
    return profile;
}

class CameraShakesTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::SceneObject* camera = Engine::SceneObject::Create("Player Camera");
        noise = camera->AddComponent<CameraRig::VirtualCamera>()->GetNoise();
        // The shakers sit on an object of their own under the camera, as the game adds them to a level.
        holder = Engine::SceneObject::Create("Camera Shakes", camera);
    }
    // Adding a half rounds to the nearest frame, since a float quotient can land just under a
    // whole number and would lose a frame when cut: 0.14 s gives 7 frames.
    static void Run(float seconds) { Step(static_cast<int>(seconds / Frame + 0.5f), Frame); }

    CameraRig::NoiseStage* noise = nullptr;
    Engine::SceneObject* holder = nullptr;
};

TEST_F(CameraShakesTest, ASecondShakeTakesOverAfterItsDelayWhileTheFirstKeepsFading) {
    auto* shaker = holder->AddComponent<GameplayCameraShaker>();
    TestSupport::SetField(shaker, "_levelUP", Engine::Ref<ShakeProfile>(Profile(2.0f, 1.0f, 1.0f, 0.0f)));
    TestSupport::SetField(shaker, "_explosion", Engine::Ref<ShakeProfile>(Profile(5.0f, 3.0f, 0.5f, 0.4f)));
    Step(1, Frame);
    shaker->LevelUpShake();
    Run(0.1f);
    EXPECT_FLOAT_EQ(noise->frequencyGain, 2.0f);
    // The fade is linear: 0.1 s into a 1 s shake of intensity 1 leaves 0.9. The tolerance covers a
    // frame of 0.02 either way.
    EXPECT_NEAR(noise->amplitudeGain, 0.9f, 0.03f) << "a tenth of the way down";

    shaker->ExplosionShake();
    Run(0.3f);
    EXPECT_FLOAT_EQ(noise->frequencyGain, 2.0f) << "the explosion waits for its delay";
    EXPECT_NEAR(noise->amplitudeGain, 0.6f, 0.03f) << "the level-up fade goes on meanwhile";
    // 0.45 s after the call the 0.4 s delay is over and the explosion is about 0.05 s into its 0.5
    // s fade, so its gain is near 3 * 0.9 = 2.7.
    Run(0.15f);
    EXPECT_FLOAT_EQ(noise->frequencyGain, 5.0f);
    EXPECT_GT(noise->amplitudeGain, 2.5f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.0f) << "faded out over the explosion's own time";
    EXPECT_FLOAT_EQ(noise->frequencyGain, 5.0f) << "the frequency stays as set";
}

TEST_F(CameraShakesTest, AnExplosionWithoutAProfileBindsTheCameraAndShakesNothing) {
    auto* shaker = holder->AddComponent<GameplayCameraShaker>();
    // A gain that is neither zero nor a shake's value shows whether anything wrote to it.
    noise->amplitudeGain = 0.25f;
    Step(1, Frame);
    shaker->ExplosionShake();
    Run(0.5f);
    EXPECT_NE(shaker->VirtualCamera(), nullptr);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.25f);
}

TEST_F(CameraShakesTest, TwoWrongElementsCloseTogetherGiveOneShakeThatEndsAfterTheFirst) {
    auto* shake = holder->AddComponent<CameraShakeWrongElement>();
    TestSupport::SetField(shake, "_durationShake", 0.5f);
    Step(1, Frame);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.0f) << "silenced when it starts";
    EXPECT_FLOAT_EQ(noise->frequencyGain, 0.0f);

    shake->StartShakeRoutine();
    Run(0.2f);
    shake->StartShakeRoutine();
    EXPECT_FLOAT_EQ(noise->amplitudeGain, CameraShakeWrongElement::Gain);
    Run(0.2f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, CameraShakeWrongElement::Gain) << "still the first shake";
    // The clock now stands at 0.54 s. The first shake ended at 0.5 s, while the second, begun at
    // 0.2 s, would have lasted until 0.7 s.
    Run(0.14f);
    EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.0f) << "the first to end stops it";
    EXPECT_FLOAT_EQ(noise->frequencyGain, 0.0f);
}

} // namespace
} // namespace Core::Feedback
