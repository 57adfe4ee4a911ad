// Live-camera choice by priority and activation, blending over the default blend time, and the noise gains.
#include <gtest/gtest.h>

#include "platform/camera/camera_brain.h"
#include "platform/engine/core/scene_object.h"
#include "support/engine_fixture.h"

namespace {

using CameraRig::CameraBrain;
using CameraRig::VirtualCamera;
using Engine::Vector3;

// Drives a brain and its virtual cameras frame by frame and reads the result from the brain's own
// transform and its field-of-view callback. The tests build cameras with MakeCamera, change
// priority, activity, targets or noise, and then call Step, because the outcome shows only after a
// frame has run. Frames last 0.1 s against a blend of 1 s, so ten steps make a whole blend and
// progress can be counted in tenths.
constexpr float FrameTime = 0.1f;

class CameraBrainTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        brain = Engine::SceneObject::Create("Main Camera")->AddComponent<CameraBrain>();
        brain->SetDefaultBlendTime(1.0f);
        brain->SetFieldOfViewOutput([this](float fov) { writtenFov = fov; });
    }

    VirtualCamera* MakeCamera(const char* name, Vector3 position, int priority, float fov = 60.0f) {
        auto* camera = Engine::SceneObject::Create(name)->AddComponent<VirtualCamera>();
        camera->GetTransform()->SetPosition(position);
        camera->SetPriority(priority);
        camera->SetFieldOfView(fov);
        // Noise is silenced so that positions can be compared with plain numbers; the noise test
        // turns the gain up again.
        camera->GetNoise()->amplitudeGain = 0.0f;
        return camera;
    }
    Vector3 BrainPosition() const { return brain->GetTransform()->Position(); }

    CameraBrain* brain = nullptr;
    // No camera here has a negative field of view, so -1 means that the brain has written nothing
    // yet.
    float writtenFov = -1.0f;
};

TEST_F(CameraBrainTest, RaisingAPriorityBlendsOverTheDefaultBlendTime) {
    VirtualCamera* track = MakeCamera("Track", {0, 0, 0}, 10, 60.0f);
    VirtualCamera* arena = MakeCamera("Arena", {10, 0, 0}, 0, 40.0f);
    // There is no earlier live camera to blend from, so the brain goes straight to Track, whose
    // priority of 10 beats 0.
    Step(1, FrameTime);
    EXPECT_EQ(brain->ActiveVirtualCamera(), track);
    EXPECT_EQ(BrainPosition(), (Vector3{0, 0, 0}));
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FLOAT_EQ(writtenFov, 60.0f);

    arena->SetPriority(20);
    Step(1, FrameTime); // the change is seen: the blend starts where the brain is
    EXPECT_EQ(brain->ActiveVirtualCamera(), arena);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(BrainPosition(), (Vector3{0, 0, 0}));
    Step(5, FrameTime); // half the blend time: half way with a symmetric ease
    EXPECT_NEAR(BrainPosition().x, 5.0f, 1e-3f);
    // The field of view blends with the same weight as the position: 60 + (40 - 60) * 0.5 = 50.
    EXPECT_NEAR(writtenFov, 50.0f, 1e-3f);
    Step(2, FrameTime);
    EXPECT_GT(BrainPosition().x, 5.0f);
    EXPECT_LT(BrainPosition().x, 10.0f);
    // 5 + 2 + 3 steps since the blend began add up to the full second, so it ends here.
    Step(3, FrameTime);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(BrainPosition(), (Vector3{10, 0, 0}));
    EXPECT_FLOAT_EQ(brain->FieldOfView(), 40.0f);

    // Dropping back mid-blend starts a new blend from the pose reached.
    arena->SetPriority(0);
    Step(4, FrameTime);
    // The first of the four steps starts the blend at x = 10 and the other three move it towards
    // Track at 0. The next switch has to continue from this point, not from either camera.
    const float x = BrainPosition().x;
    track->SetPriority(0); // equal again: the last activated (arena) wins
    Step(1, FrameTime);
    EXPECT_EQ(brain->ActiveVirtualCamera(), arena);
    EXPECT_NEAR(BrainPosition().x, x, 1e-4f);
}

TEST_F(CameraBrainTest, EqualPrioritiesGoToTheMostRecentlyActivated) {
    VirtualCamera* a = MakeCamera("A", {1, 0, 0}, 10);
    VirtualCamera* b = MakeCamera("B", {2, 0, 0}, 10);
    // With no blend time a switch is a cut, so one step is enough to reach the chosen camera's
    // position.
    brain->SetDefaultBlendTime(0.0f);
    Step(1, FrameTime);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);

    // Switching the object off and on counts as a new activation, which puts A ahead of B although
    // B was created later.
    a->GetSceneObject()->SetActive(false);
    a->GetSceneObject()->SetActive(true);
    Step(1, FrameTime);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_EQ(BrainPosition(), (Vector3{1, 0, 0}));

    Engine::Object::Destroy(a->GetSceneObject());
    Step(2, FrameTime);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_EQ(BrainPosition(), (Vector3{2, 0, 0}));
}

TEST_F(CameraBrainTest, FollowAndLookAtTargetsPlaceTheCamera) {
    VirtualCamera* camera = MakeCamera("Follow", {0, 0, 0}, 10);
    auto* player = Engine::SceneObject::Create("Player")->GetTransform();
    player->SetPosition({0, 0, 20});
    camera->SetFollow(player);
    camera->SetFollowOffset({0, 5, -10});
    camera->SetLookAt(player);
    camera->SetLookAtOffset({0, 5, 0});
    Step(1, FrameTime);
    // Target plus follow offset: (0, 0, 20) + (0, 5, -10) = (0, 5, 10). The point looked at is (0,
    // 5, 20), at the same height, so the view runs straight along +z.
    EXPECT_EQ(BrainPosition(), (Vector3{0, 5, 10}));
    const Vector3 forward = brain->GetTransform()->Forward();
    EXPECT_NEAR(forward.z, 1.0f, 1e-4f);
}

TEST_F(CameraBrainTest, AFollowOffsetInTheCamerasOwnSpaceTurnsWithTheCamera) {
    VirtualCamera* camera = MakeCamera("Orbit", {0, 0, 0}, 10);
    auto* player = Engine::SceneObject::Create("Player")->GetTransform();
    player->SetPosition({0, 0, 20});
    camera->SetFollow(player);
    camera->SetFollowOffset({0, 0, -10});
    camera->SetFollowOffsetInOwnSpace(true);
    // Turned a quarter to the right, the camera sits to the left of its target, looking at it.
    camera->GetTransform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    Step(1, FrameTime);
    const Vector3 at = BrainPosition();
    // The yaw of 90 degrees turns the offset (0, 0, -10) into (-10, 0, 0), which added to the
    // player gives (-10, 0, 20). An offset in world space would give (0, 0, 10) instead.
    EXPECT_NEAR(at.x, -10.0f, 1e-4f);
    EXPECT_NEAR(at.z, 20.0f, 1e-4f);
}

TEST_F(CameraBrainTest, NoiseScalesWithTheAmplitudeGainAndMovesWithTheFrequencyGain) {
    VirtualCamera* camera = MakeCamera("Shaky", {0, 0, 0}, 10);
    CameraRig::NoiseStage* noise = camera->GetNoise();
    noise->positionAmplitude = {1, 1, 1};
    noise->rotationAmplitude = {0, 0, 0};
    noise->amplitudeGain = 0.0f;
    Step(3, FrameTime);
    EXPECT_EQ(BrainPosition(), (Vector3{0, 0, 0}));

    noise->amplitudeGain = 1.0f;
    Step(1, FrameTime);
    const Vector3 one = BrainPosition();
    EXPECT_GT(one.Magnitude(), 1e-3f);
    // With each axis within its amplitude of 1, the offset is at most the square root of 3 long,
    // about 1.73.
    EXPECT_LE(one.Magnitude(), 1.8f);

    // Frozen phase: doubling the amplitude gain exactly doubles the same offset.
    noise->frequencyGain = 0.0f;
    noise->amplitudeGain = 2.0f;
    Step(1, FrameTime);
    const Vector3 two = BrainPosition();
    EXPECT_NEAR(two.x, 2 * one.x, 1e-5f);
    EXPECT_NEAR(two.y, 2 * one.y, 1e-5f);
    Step(1, FrameTime);
    EXPECT_EQ(BrainPosition(), two);

    // Moving again, and faster with a higher frequency gain.
    const float phase = noise->Phase();
    noise->frequencyGain = 3.0f;
    Step(1, FrameTime);
    // The phase advances by gain * frequency * seconds, so a gain of 3 runs through the noise
    // three times as fast.
    EXPECT_NEAR(noise->Phase() - phase, 3.0f * noise->frequency * FrameTime, 1e-5f);
    EXPECT_NE(BrainPosition(), two);
}

} // namespace
