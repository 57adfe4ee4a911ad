// The creature's run along the track: sections, steering, jumps, falls, bridges, the lose-and-continue path and
// the camera's turn.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "motion_world.h"
#include "platform/engine/physics/box_collider.h"
#include "player/motion/bridge_collider.h"
#include "player/motion/camera_rotation.h"
#include "player/motion/player_rotation.h"
#include "player/motion/sideways_mover.h"
#include "player/motion/straight_mover.h"

namespace MotionTest {
namespace {

using Engine::Vector3;

// Equals the default frame time of Run. The tests add it where a launch or a restart has taken one
// step of its own.
constexpr float Frame = 1.0f / 60.0f;

/// Counts the landings bound to it through the controller's `JumpShake`.
class LandingCounter final : public Engine::Behaviour {
public:
    void Count() { ++landings; }
    int landings = 0;

private:
    static const Reflect::Registrar _registration;
};
// The world data names this type and its Count method as strings, so both must be registered for
// the component to be created and the event to be bound.
const Reflect::Registrar LandingCounter::_registration = Reflect::Class<LandingCounter>("MotionTest::LandingCounter")
                                                             .Base<Engine::Behaviour>()
                                                             .Method("Count", &LandingCounter::Count);

using TrackMotionTest = MotionWorld;

TEST_F(TrackMotionTest, TheCreatureStandsStillUntilPlayAndThenRunsAtItsSpeed) {
    Build({{{0, 0, 0}, {0, 0, 100}}});
    Run(1.0f);
    EXPECT_EQ(playerRoot->Position(), Vector3::Zero());
    EXPECT_FLOAT_EQ(detector->TrackDistance(), 0.0f);

    Launch<Core::Game::PlayGameState>();
    Run(2.0f);
    // The launch runs the first step at once; two seconds of frames follow.
    EXPECT_NEAR(detector->TrackDistance(), 5.0f * (2.0f + Frame), 1e-3f);
    // The section runs straight along z from the origin, so the root's z and the distance along
    // the track must agree: 5 * (2 + 1/60), about 10.08.
    EXPECT_NEAR(playerRoot->Position().z, detector->TrackDistance(), 1e-3f);
}

TEST_F(TrackMotionTest, ATrackWithoutSectionsOrWithAMissingSplineIsNamedAndTheRunGoesOn) {
    Build({});
    EXPECT_TRUE(log.Contains("SplineMotionDetector: the track has no sections; the creature only runs straight"));
    movement->IsStopped = true;
    Launch<Core::Game::PlayGameState>();
    Run(1.0f);
    // With no section to follow, the creature still covers about 5 units in the second.
    EXPECT_GT(playerRoot->Position().z, 4.9f);

    Engine::Runtime::Reset();
    Build({{{0, 0, 0}, {0, 0, 10}}, {{0, 0, 10}, {0, 0, 20}}});
    detector->Splines[0].SplineMain = nullptr;
    // Called by hand because Build woke the detector while the spline was still set, and the
    // missing one is noticed on waking.
    detector->Awake();
    EXPECT_TRUE(log.Contains("SplineMotionDetector: section 0 has no main spline; it is passed over"));
    Launch<Core::Game::PlayGameState>();
    Step();
    // Section 0 is skipped without a run along it, so a single frame is enough to be in section 1.
    EXPECT_EQ(detector->SplineNumber(), 1);
}

TEST_F(TrackMotionTest, AFramePastASectionEndStartsTheNextSectionAtZero) {
    // 1.5 units a frame: the seventh step reaches 10.5 on a section 10 long.
    Build({{{0, 0, 0}, {0, 0, 10}}, {{0, 0, 10}, {0, 0, 20}}});
    // Sets the frame time that the launch's own step will use. After the 1/60 frame that ends
    // Build, that step would cover only 0.083 units, and with six more of 1.5 the creature would
    // be at 9.08, still in the first section.
    Step(1, 0.3f);
    Launch<Core::Game::PlayGameState>(); // the first step runs at once
    Step(6, 0.3f);
    EXPECT_EQ(detector->SplineNumber(), 1);
    EXPECT_FLOAT_EQ(detector->Rate(), 0.0f) << "the overshoot of 0.5 is dropped";
    EXPECT_NEAR(detector->Location().z, 10.0f, 1e-3f);
    Step(1, 0.3f);
    EXPECT_NEAR(detector->Rate(), 1.5f, 1e-4f);
    // The first section counts with its full length of 10, and 1.5 of the second is added. The
    // dropped overshoot does not appear in the sum.
    EXPECT_NEAR(detector->TrackDistance(), 11.5f, 1e-3f);
}

TEST_F(TrackMotionTest, AfterTheLastSectionTheSampleHoldsAndOnlyADragPullsTheRootBack) {
    Build({{{0, 0, 0}, {0, 0, 10}}});
    movement->IsStopped = true;
    Launch<Core::Game::PlayGameState>();
    Run(3.0f);
    // The number equals the count of sections once the last is done, so it is then no valid index
    // into the list.
    EXPECT_EQ(detector->SplineNumber(), 1);
    EXPECT_NEAR(detector->Location().z, 10.0f, 1e-2f);
    const float runAway = playerRoot->Position().z;
    // Three seconds and the launch step at 5 units a second come to about 15.08, well past the end
    // at 10.
    EXPECT_GT(runAway, 14.0f) << "without a drag nothing pulls the root: it runs on";

    movement->IsStopped = false;
    // The gap starts near 5 and closes in on 3 at a rate of 5/3 a second, so six seconds leave
    // almost nothing of the difference.
    Run(6.0f);
    EXPECT_NEAR(detector->Location().z, 10.0f, 1e-2f);
    // Running on at 5 units a second against a pull of 5/3 of the gap a second settles 3 units past the point.
    EXPECT_NEAR(playerRoot->Position().z, 13.0f, 0.1f);
}

TEST_F(TrackMotionTest, SteeringStaysWithinTheTrackHowEverFarTheDragGoes) {
    Build({{{0, 0, 0}, {0, 0, 200}}});
    struct Case {
        float set;
        float expected;
    };
    // Values inside -1 to 1 pass unchanged and others stop at the nearer limit. A NaN must come
    // out as -1. It would not compare equal to anything, so the check also shows that it was not
    // stored.
    for (const Case& c : {Case{0.4f, 0.4f}, Case{5.0f, 1.0f}, Case{-7.0f, -1.0f},
                          Case{std::numeric_limits<float>::quiet_NaN(), -1.0f}}) {
        movement->SetSidewaysDelta(c.set);
        EXPECT_EQ(movement->SidewaysDelta(), c.expected) << c.set;
    }

    movement->IsStopped = false;
    movement->SetSidewaysDelta(1.0f);
    Launch<Core::Game::PlayGameState>();
    float widest = 0.0f;
    for (int i = 0; i < 600; ++i) {
        Step();
        // The largest offset over all 600 frames is kept, because the final position alone would
        // not show a swing beyond the edge on the way.
        widest = std::max(widest, std::fabs(playerRoot->Position().x - detector->Location().x));
    }
    EXPECT_LE(widest, 3.0f + 1e-4f) << "half the track width";
    EXPECT_NEAR(playerRoot->Position().x, 3.0f, 1e-2f);
}

TEST_F(TrackMotionTest, WithoutADragOnlyAHeightGapOfAtLeastTwoTenthsPullsTheRoot) {
    struct Case {
        bool stopped;
        float height;
        bool pulled;
    };
    // The cases sit on both sides of the 0.2 threshold, and the negative one shows that the size
    // of the gap counts, not its sign. With a drag the root is pulled even without a gap.
    for (const Case& c : {Case{true, 0.0f, false}, Case{true, 0.19f, false}, Case{true, 0.21f, true},
                          Case{true, -0.5f, true}, Case{false, 0.0f, true}}) {
        SCOPED_TRACE(testing::Message() << "stopped " << c.stopped << ", height " << c.height);
        Engine::Runtime::Reset();
        Build({{{0, 0, 0}, {0, 0, 100}}});
        movement->IsStopped = c.stopped;
        // The root stands 2 units to the side of the point passed to Move, so a pull shows as a
        // smaller x. The mover is called directly, without launching the run, so nothing else
        // moves the root.
        playerRoot->SetPosition({2.0f, c.height, 0.0f});
        controller->Sideways()->Move({0.0f, 0.0f, 0.0f});
        const Vector3 after = playerRoot->Position();
        EXPECT_EQ(after.x < 2.0f, c.pulled);
        if (!c.pulled) {
            // Without a pull the position must stay exactly as set, height included, hence no
            // tolerance.
            EXPECT_EQ(after, (Vector3{2.0f, c.height, 0.0f}));
        }
    }
}

// The same box with the same component is built in both rounds and only its layer differs, so the
// layer decides whether steering is held back.
TEST_F(TrackMotionTest, ABridgeColliderInTheBoxKeepsTheRootOnItsStraightRun) {
    for (bool bridge : {false, true}) {
        SCOPED_TRACE(bridge ? "beside a bridge rail" : "in the open");
        Engine::Runtime::Reset();
        Build({{{0, 0, 0}, {0, 0, 100}}});
        Engine::SceneObject* rail = Engine::SceneObject::Create("Rail");
        rail->SetLayer(Engine::ProjectSettings::Current().LayerIndex(bridge ? "BridgeCollider" : "Default"));
        // The finder box reaches 1.5 to the side of the creature.
        rail->GetTransform()->SetPosition({1.6f, 0.75f, 50.0f});
        // A width of 0.3 around x 1.6 spans 1.45 to 1.75, which overlaps the finder's reach by
        // 0.05. The length covers z 0 to 100, the whole section.
        rail->AddComponent<Engine::BoxCollider>()->SetSize({0.3f, 1.5f, 100.0f});
        rail->AddComponent<Motion::BridgeCollider>();

        movement->IsStopped = false;
        movement->SetSidewaysDelta(1.0f);
        Launch<Core::Game::PlayGameState>();
        const Vector3 before = playerRoot->Position();
        Step();
        const Vector3 after = playerRoot->Position();
        // The run forward is the same in both rounds, so a rail takes away only the sideways part.
        EXPECT_NEAR(after.z - before.z, 5.0f * Frame, 1e-4f);
        if (bridge) {
            EXPECT_EQ(after.x, before.x);
        } else {
            EXPECT_GT(after.x, before.x);
        }
    }
}

// The jump curve and the landing event come in through the controller's fields. The event refers
// to the counter by its id, so the count shows how many jumps were finished.
TEST_F(TrackMotionTest, AJumpZoneEnteredDuringAJumpStartsNoSecondJump) {
    Build({{{0, 0, 0}, {0, 0, 200}}},
          {{"_jumpCurve", {{"keys", {{0, 0, 0.4, 0.4}, {0.5, 0.1, 0, 0}, {1, 0, -0.4, -0.4}}}}},
           {"JumpShake", {{{"target", {{"ref", "counter"}}}, {"method", "Count"}}}}},
          {{{"name", "Counter"}, {"components", {{{"type", "MotionTest::LandingCounter"}, {"id", "counter"}}}}}});
    auto* counter = Engine::SceneManager::FindObjectOfType<LandingCounter>();
    ASSERT_NE(counter, nullptr);
    // The zones are close enough together for the creature to pass the second while the first jump
    // still lasts.
    for (float z : {3.0f, 6.0f}) {
        Engine::SceneObject* zone = Engine::SceneObject::Create("Jump Zone");
        zone->SetTag("JumpZone");
        zone->GetTransform()->SetPosition({0.0f, 1.0f, z});
        auto* box = zone->AddComponent<Engine::BoxCollider>();
        box->SetSize({6.0f, 2.0f, 1.0f});
        box->SetIsTrigger(true);
    }
    Launch<Core::Game::PlayGameState>();
    // The first zone begins at z 2.5 and the capsule reaches 0.5 ahead, so the jump starts near z
    // 2, after 0.4 s. The other 0.6 s at double speed bring the root to about z 8.
    Run(1.0f);
    EXPECT_TRUE(controller->IsJumping());
    EXPECT_GT(playerRoot->Position().z, 7.0f) << "the second zone is behind";
    EXPECT_FLOAT_EQ(detector->Speed, 10.0f) << "the jump doubles the run speed";
    Run(1.0f);
    EXPECT_FALSE(controller->IsJumping());
    // A second jump started in the air would show here as another landing or as a creature still
    // jumping.
    EXPECT_EQ(counter->landings, 1);
    EXPECT_FLOAT_EQ(detector->Speed, 5.0f);
    EXPECT_NEAR(playerRoot->Position().y, 0.0f, 1e-4f);
}

TEST_F(TrackMotionTest, DuringAJumpTheBodyYawRelaxesAndAFallLeavesTheHeightAlone) {
    // A flat jump curve keeps the root at its height for the whole jump.
    Build({{{0, 0, 0}, {0, 0, 200}, 2.0f}}, {{"_jumpCurve", {{"keys", {{0, 0, 0, 0}, {1, 0, 0, 0}}}}}});
    auto* rotation = playerRoot->GetSceneObject()->GetComponent<Motion::PlayerRotation>();
    movement->IsStopped = false;
    Launch<Core::Game::PlayGameState>();
    // The drag is set again before each step, so that every one of these frames sees a full drag.
    auto dragFrames = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            movement->deltaDrag = 1.0f;
            Step();
        }
    };
    dragFrames(60);
    const float turned = rotation->Angle();
    EXPECT_GT(turned, 30.0f);
    // The computed yaw has to reach the pivot, which turns the visible body apart from the root.
    EXPECT_NEAR(controller->Pivot()->LocalEulerAngles().y, turned, 1e-3f);

    controller->Jump();
    dragFrames(60);
    EXPECT_LT(rotation->Angle(), turned * 0.5f) << "the yaw heads for 0 while in the air";

    // The fall comes 60 frames into the jump. As the curve is flat, a change of height before the
    // landing could only come from the fall.
    controller->Fall();
    Step(10);
    EXPECT_TRUE(controller->IsJumping());
    EXPECT_FLOAT_EQ(playerRoot->Position().y, 0.0f) << "no fall snap during the jump";
    // At 70 frames after the jump, about 1.17 s, the creature was still in the air. These 30 more
    // bring it to about 1.67 s, by which time it has landed.
    Run(0.5f);
    EXPECT_FALSE(controller->IsJumping());
    EXPECT_FLOAT_EQ(playerRoot->Position().y, -2.0f) << "landed on the lower path";
}

TEST_F(TrackMotionTest, LoseStopsTheRunAndAContinueGoesOnFromTheSamePlace) {
    Build({{{0, 0, 0}, {0, 0, 10}}, {{0, 0, 10}, {0, 0, 100}}});
    Launch<Core::Game::PlayGameState>();
    // About 15 units of track, so the stop falls in the second section, and the checks below can
    // tell a continue from a restart at section 0.
    Run(3.0f);
    Launch<Core::Game::LoseGameState>();
    EXPECT_FALSE(controller->IsMotionRunning());
    const int section = detector->SplineNumber();
    const float rate = detector->Rate();
    const Vector3 stoppedAt = playerRoot->Position();
    Run(1.0f);
    EXPECT_EQ(playerRoot->Position(), stoppedAt);

    controller->RestartAfterLose();
    EXPECT_EQ(detector->SplineNumber(), section);
    EXPECT_NEAR(detector->Rate(), rate + 5.0f * Frame, 1e-4f) << "one step on from where it stopped";
    Run(1.0f);
    // Sixty frames and the restart's own step add 5 * (1 + 1/60), about 5.08, to the rate noted at
    // the stop.
    EXPECT_NEAR(detector->Rate(), rate + 5.0f * (1.0f + Frame), 1e-3f);

    // Prefinish stops the run for good.
    Launch<Core::Game::PrefinishGameState>();
    // Both ways to set the run going are tried, and after the prefinish state neither may do so.
    controller->LaunchMotion();
    controller->RestartAfterLose();
    EXPECT_FALSE(controller->IsMotionRunning());
    EXPECT_TRUE(controller->IsFinishReached());
}

// Needs no track: a bare transform stands for the creature's heading and the camera component
// follows it.
class CameraTurnTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Make();
    }
    // Kept apart from SetUp so that a test which resets the runtime for each case can make a new
    // pair. The old pointers are not used after that reset.
    void Make() {
        source = Engine::SceneObject::Create("Source")->GetTransform();
        camera = Engine::SceneObject::Create("Camera")->AddComponent<Motion::CameraRotation>();
        camera->SetSource(source);
    }
    // Gives the yaw as a signed angle around 0, so a turn to the left reads as -15 and not as 345,
    // and the comparisons below work on both sides.
    float CameraYaw() const { return Engine::Mathf::DeltaAngle(0.0f, camera->GetTransform()->EulerAngles().y); }
    float CameraPitch() const { return camera->GetTransform()->LocalEulerAngles().x; }

    Engine::Transform* source = nullptr;
    Motion::CameraRotation* camera = nullptr;
};

TEST_F(CameraTurnTest, TheCameraTurnsOnlyOnceTheCreatureHeadsFiveDegreesAwayAndKeepsItsPitch) {
    struct Case {
        float sourceYaw;
        bool turns;
    };
    for (const Case& c : {Case{4.9f, false}, Case{-4.9f, false}, Case{5.1f, true}, Case{-20.0f, true}}) {
        SCOPED_TRACE(c.sourceYaw);
        Engine::Runtime::Reset();
        Make();
        source->SetRotation(Engine::Quaternion::Euler(0.0f, c.sourceYaw, 0.0f));
        Step(30);
        EXPECT_NEAR(CameraPitch(), 30.0f, 1e-3f);
        if (c.turns) {
            // The product is positive only when the camera has turned to the same side as the
            // source, which covers left and right in one check.
            EXPECT_GT(CameraYaw() * c.sourceYaw, 0.0f);
            // Thirty frames are half a second, so at 30 degrees a second the yaw can be at most
            // 15, even with the source at 20.
            EXPECT_LE(std::fabs(CameraYaw()), 30.0f * 0.5f + 1e-3f) << "30 degrees a second at most";
        } else {
            EXPECT_NEAR(CameraYaw(), 0.0f, 1e-4f);
        }
    }
}

TEST_F(CameraTurnTest, ATargetOnceTakenStaysUntilTheCreatureTurnsFiveDegreesAwayAgain) {
    source->SetRotation(Engine::Quaternion::Euler(0.0f, 8.0f, 0.0f));
    Step(600);
    // The camera goes all the way to 8. The five degrees decide only when a turn begins; if they
    // also ended it, the camera would stop near 3.
    EXPECT_NEAR(CameraYaw(), 8.0f, 0.1f);
    EXPECT_NEAR(CameraPitch(), 30.0f, 1e-3f);

    source->SetRotation(Engine::Quaternion::Euler(0.0f, 11.0f, 0.0f));
    Step(600);
    EXPECT_NEAR(CameraYaw(), 8.0f, 0.1f) << "3 degrees from the camera's yaw is inside the dead zone";

    // Now 6 degrees from the camera's yaw of 8, so a new target is taken. The gap is measured from
    // where the camera stands, not from the source's last heading of 11, which is only 3 away.
    source->SetRotation(Engine::Quaternion::Euler(0.0f, 14.0f, 0.0f));
    Step(600);
    EXPECT_NEAR(CameraYaw(), 14.0f, 0.1f);
}

} // namespace
} // namespace MotionTest
