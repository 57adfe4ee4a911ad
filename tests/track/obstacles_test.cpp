// Lethal obstacles: the spikes' rhythm, rolling rocks, the meteorites' warning and landing, and the reasons they
// end a run with.
#include <gtest/gtest.h>

#include "feedback/gameplay_camera_shaker.h"
#include "platform/camera/virtual_camera.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/rendering/material.h"
#include "platform/engine/rendering/renderer.h"
#include "player/immortality/i_player_immortality.h"
#include "track/obstacles/metheorit.h"
#include "track/obstacles/play_effect.h"
#include "track/obstacles/rock.h"
#include "track/obstacles/rock_death_collider.h"
#include "track/obstacles/spikes.h"
#include "track/obstacles/warning_circle.h"
#include "track/triggers/death_trigger.h"
#include "track_world.h"

namespace {

using namespace TrackTest;
using Reason = Core::Game::LoseGameState::LoseReason;
namespace Track = Core::TrackObjects;

/// The creature's contact hub as far as invulnerability goes.
class StandInImmortality : public Engine::Behaviour, public Core::Player::IPlayerImmortality {
public:
    bool immortal = false;
    void StartBecomeImmortalRoutine() override { immortal = true; }
    bool IsImmortal() const override { return immortal; }
};

// Adds a camera shaker to the track world for the obstacles that explode. Tests read the shaker's
// camera pointer as evidence: it stays null until something has shaken it.
class ObstaclesTest : public TrackWorld {
protected:
    /// The run camera's shaker, which the shipped explosions call by type; it takes its camera when first shaken.
    static Core::Feedback::GameplayCameraShaker* MakeCameraShaker() {
        // Created without a parent, so the camera is not part of the world under root. Destroying
        // root leaves it alive, and a test that builds several worlds must destroy it separately.
        Engine::SceneObject* camera = Engine::SceneObject::Create("Camera");
        camera->AddComponent<CameraRig::VirtualCamera>();
        return Engine::SceneObject::Create("Shakes", camera)->AddComponent<Core::Feedback::GameplayCameraShaker>();
    }
};

// Samples the spikes at fixed times over two cycles. Both outward phases are covered: out from 2
// to 3.65, and 3.8 seconds later from 5.8 to 7.45, which is why 7.4 is still deadly and 7.6 is
// not.
TEST_F(ObstaclesTest, SpikesRiseAfterTheirStartDelayAndAreDeadlyOnlyWhileOutOnAThreePointEightSecondCycle) {
    Build(json::array({TrackObject("spikes")}));
    auto* spikes = root->GetComponentInChildren<Track::Spikes>();
    auto* collider = spikes->GetComponent<Engine::BoxCollider>();
    struct Sample {
        float at;
        bool deadly;
        // Expected local height, or -1 while the spikes are moving, when only the collider is
        // checked.
        float blockY;
    };
    // Seconds since the start: rise at 2, out until 3.65, retreat, in until 5.8, rise again.
    const Sample samples[] = {{0.5f, false, 0.0f}, {1.9f, false, 0.0f},   {2.05f, true, -1.0f}, {2.5f, true, 6.5f},
                              {3.6f, true, 6.5f},  {3.75f, false, -1.0f}, {5.0f, false, 0.0f},  {5.75f, false, 0.0f},
                              {6.3f, true, 6.5f},  {7.4f, true, 6.5f},    {7.6f, false, -1.0f}, {9.0f, false, 0.0f}};
    // Sample times are absolute but Run takes a duration, so each pass steps only the difference:
    // from 1.9 to 2.05 that is 0.15 s, or 9 frames. The samples must therefore stay in ascending
    // order. The frame stepped inside Build is not counted.
    float now = 0.0f;
    for (const Sample& s : samples) {
        Run(s.at - now);
        now = s.at;
        SCOPED_TRACE(s.at);
        EXPECT_EQ(collider->GetEnabled(), s.deadly);
        if (s.blockY >= 0.0f) {
            EXPECT_NEAR(spikes->GetTransform()->LocalPosition().y, s.blockY, 1e-3f);
        }
    }
}

TEST_F(ObstaclesTest, RocksStartInTheFrameAfterTheCreatureComesNearAndStopAtTheLastPointOfTheirPath) {
    // The creature already stands within the start distance; the path is one point 6 units to the left.
    Build(json::array({TrackObject("rock")}), {0, 0, -20});
    auto* rock = root->GetComponentInChildren<Track::Rock>();
    auto* body = root->GetComponentInChildren<Track::RockDeathCollider>()->GetTransform();
    const Engine::Vector3 start = body->Position();
    // Build has already stepped one frame, and that is enough for the rock to notice the creature.
    EXPECT_TRUE(rock->IsStarted());
    EXPECT_EQ(body->Position(), start) << "the frame that starts it does not move it";
    Step();
    EXPECT_LT(body->Position().x, start.x);
    Run(3.0f);
    EXPECT_TRUE(rock->IsFinished());
    // The index counts past the points reached, so 1 on a path with a single point means that none
    // is left.
    EXPECT_EQ(rock->CurrentTargetPointIndex(), 1);
    const Engine::Vector3 at = body->Position();
    // The rock comes from larger x, so it halts on that side of the point, short of it by about
    // the check distance.
    EXPECT_NEAR(at.x, 1.8f + Track::Rock::DISTANCE_CHECK_POINT, 0.2f) << "stopped within reach of its point";
    Run(2.0f);
    EXPECT_EQ(body->Position(), at) << "a rock never restarts";
}

TEST_F(ObstaclesTest, RocksFarFromTheCreatureWait) {
    Build(json::array({TrackObject("rock")}), {0, 0, -200});
    // 120 frames, where the near rock of the previous test needed only the first one to start.
    Run(2.0f);
    EXPECT_FALSE(root->GetComponentInChildren<Track::Rock>()->IsStarted());
}

// Pulls each kind of deadly object directly, without a physical contact, and compares the stored
// lose reason. Every case gets a new world and a new shaker, so neither a lost state nor a shaken
// camera carries over from the case before.
TEST_F(ObstaclesTest, DeadlyObjectsEndTheRunWithTheirReason) {
    struct Case {
        const char* kind;
        Reason reason;
        bool explodes;
    };
    // The circular saw shares the rock's reason, and the rocket is the only kind expected to shake
    // the camera.
    const Case cases[] = {{"rock", Reason::Rock, false},
                          {"rocket", Reason::Rocket, true},
                          {"circular_saw", Reason::Rock, false},
                          {"spikes", Reason::Spikes, false},
                          {"death_trigger", Reason::Fall, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        json object = TrackObject(c.kind);
        // A death volume authored without a reason ends the run with Fall.
        if (std::string(c.kind) == "death_trigger")
            object["components"][1]["fields"].erase("_loseReason");
        Build(json::array({object}));
        Core::Feedback::GameplayCameraShaker* shaker = MakeCameraShaker();
        // The kinds keep their deadly part in different components, so they are tried in turn. The
        // last branch uses its result unchecked: a new kind in the table needs one of these three
        // components.
        if (auto* rock = root->GetComponentInChildren<Track::RockDeathCollider>())
            rock->Pull();
        else if (auto* spikes = root->GetComponentInChildren<Track::Spikes>())
            spikes->Pull();
        else
            root->GetComponentInChildren<Track::DeathTrigger>()->Pull();
        EXPECT_TRUE(Lost());
        EXPECT_EQ(LoseReason(), c.reason);
        EXPECT_EQ(shaker->VirtualCamera() != nullptr, c.explodes) << "the camera shakes at a rocket's blast only";
        // The shaker sits on a child of the camera, so its parent is the root of that separate
        // tree and has to go along with the world.
        Engine::Object::Destroy(shaker->GetTransform()->Parent()->GetSceneObject());
        Engine::Object::Destroy(root);
        Step();
    }
}

// Follows one meteorite from its warning to its impact. Times count from the end of the emitter's
// delay: the circle grows for about a second, then the meteorite falls 80 units at 10 units per
// second, which takes 8 seconds and puts the landing near second 9.
TEST_F(ObstaclesTest, TheWarningCircleIsWholeWhenTheMeteoriteAppearsEightyUnitsUpWhichLandsEightSecondsLater) {
    // The emitter's offset is zero; the creature stands beside the landing point, out of the falling
    // meteorite's way but within its kill radius.
    json emitter = TrackObject("metheorit_emitter");
    // Zero offset fixes the landing point, so the creature's place beside it is known. The long
    // delay leaves room for a single meteorite in the 109.25 seconds the test runs, which the null
    // lookups after the landing depend on.
    Override(emitter, "Core::TrackObjects::MetheoritEmitter", {{"_maxOffset", 0}, {"_delay", 100}});
    Build(json::array({emitter}), {1.8f, 0, 0});
    Core::Feedback::GameplayCameraShaker* shaker = MakeCameraShaker();
    // Half a second into the warning: the circle exists but is still growing, and nothing falls
    // yet.
    Run(100.0f + 0.5f);
    auto* circle = Engine::SceneManager::FindObjectOfType<Track::WarningCircle>();
    ASSERT_NE(circle, nullptr);
    EXPECT_LT(circle->GetTransform()->LocalScale().x, 0.8f);
    EXPECT_EQ(Engine::SceneManager::FindObjectOfType<Track::Metheorit>(), nullptr);
    // Brings the time to 1.05 s after the delay, a few frames after the meteorite appears.
    Run(0.55f);
    auto* metheorit = Engine::SceneManager::FindObjectOfType<Track::Metheorit>();
    ASSERT_NE(metheorit, nullptr);
    EXPECT_NEAR(circle->GetTransform()->LocalScale().x, 1.0f, 1e-3f);
    EXPECT_FALSE(circle->GetComponent<Track::PlayEffect>()->IsValid()) << "its spark fired on the way";
    auto* renderer = circle->GetComponentInChildren<Engine::Renderer>();
    EXPECT_NEAR(renderer->GetMaterial()->GetMainColor().a, 1.0f, 1e-3f);
    // Three frames of falling at 10 units per second give 80 - 0.5 = 79.5; the tolerance of 0.5
    // allows for a few frames either way.
    EXPECT_NEAR(metheorit->GetTransform()->Position().y, 80.0f - 10.0f * (1.0f / 60.0f) * 3, 0.5f);
    EXPECT_FALSE(Lost());

    // 1.05 + 7.8 = 8.85 s after the delay, just short of the landing; the 0.4 s run further down
    // brings it to 9.25, just past it.
    Run(7.8f);
    EXPECT_NE(Engine::SceneManager::FindObjectOfType<Track::Metheorit>(), nullptr) << "still falling";
    EXPECT_FALSE(Lost());
    Run(0.4f);
    EXPECT_EQ(Engine::SceneManager::FindObjectOfType<Track::Metheorit>(), nullptr) << "landed";
    EXPECT_EQ(Engine::SceneManager::FindObjectOfType<Track::WarningCircle>(), nullptr) << "gone with it";
    EXPECT_NE(shaker->VirtualCamera(), nullptr) << "the impact shook the camera";
    EXPECT_TRUE(Lost());
    EXPECT_EQ(LoseReason(), Reason::Metheorit);
}

TEST_F(ObstaclesTest, AMeteoriteSparesTheCreatureInItsSecondOfInvulnerabilityAfterAContinue) {
    for (const bool immortal : {false, true}) {
        SCOPED_TRACE(immortal ? "invulnerable" : "mortal");
        // Calls the base set-up only: the resource root and the project settings were already set
        // by the fixture's own SetUp before the test body.
        EngineTest::SetUp();
        json emitter = TrackObject("metheorit_emitter");
        Override(emitter, "Core::TrackObjects::MetheoritEmitter", {{"_maxOffset", 0}, {"_delay", 1}});
        Build(json::array({emitter}), {1.8f, 0, 0});
        // The player pointer is assigned in Build, so the component can only be added after it,
        // well before the impact.
        player->GetSceneObject()->AddComponent<StandInImmortality>()->immortal = immortal;
        Run(1.0f + 1.05f + 8.3f); // the delay, the warning, then the fall
        // 10.35 seconds have passed, against roughly 10 for the delay, the warning and the fall
        // together.
        EXPECT_EQ(Lost(), !immortal) << "the first meteorite has landed";
    }
}

} // namespace
