// The creature's contacts: what each track object it touches does, the invulnerable second after a continue, and
// the normalizer's walk to the final place.
#include <algorithm>
#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include "feedback/camera_shake_wrong_element.h"
#include "feedback/vfx_fall_into_the_water.h"
#include "platform/camera/virtual_camera.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/ui/image.h"
#include "player/collisions/collision_world.h"
#include "progress_store/data.h"
#include "reminders/collect_element_reminder.h"
#include "reminders/wrong_element_panel.h"
#include "track/damage/projectiles.h"

namespace {

using namespace CollisionTest;

using PlayerCollisionsTest = PlayerCollisions;

// The checks at 0.9 s and 1.2 s straddle the end of the invulnerable second. The creature enters
// the first volume while protected, and that contact must not be made up once the protection ends.
TEST_F(PlayerCollisionsTest, DuringTheInvulnerableSecondContactsAreLostForGoodAndAfterItTheyCountAgain) {
    // The creature runs 5 units a second: it enters the first volume at about 0.5 s, the second at about 2 s.
    BuildWith(
        json::array({Volume("Spikes Ahead", 2.5f,
                            {{{"type", "Core::TrackObjects::DeathTrigger"}, {"fields", {{"_loseReason", "Spikes"}}}}}),
                     Volume("Pit Ahead", 10.0f, {{{"type", "Core::TrackObjects::DeathTrigger"}}})}));
    collider->StartBecomeImmortalRoutine();
    Launch<Core::Game::PlayGameState>();
    Run(0.9f);
    EXPECT_TRUE(collider->IsImmortal());
    EXPECT_FALSE(Lost());
    Run(0.3f);
    EXPECT_FALSE(collider->IsImmortal());
    EXPECT_FALSE(Lost()) << "still inside the first volume: no new contact";
    EXPECT_NE(playerRoot->Parent()->Find("Spikes Ahead"), nullptr) << "what was touched stays";
    // Now 2.2 s in, about 11 units along: past the front of the second volume, which is met
    // unprotected.
    Run(1.0f);
    EXPECT_TRUE(Lost());
    // The first volume is set to lose with Spikes, so Fall also shows that the second volume ended
    // the run.
    EXPECT_EQ(LoseReason(), Reason::Fall) << "a death volume without a reason";
}

TEST_F(PlayerCollisionsTest, OneContactWithADeathAndWaterVolumeLosesTheRunAndSplashes) {
    BuildWith(json::array(
        {Volume("Water Pit", 2.0f,
                {{{"type", "Core::TrackObjects::DeathTrigger"}}, {{"type", "Core::TrackObjects::WaterTrigger"}}})}));
    // Looked up before the run, because the splash detaches from the creature on contact and a
    // later search among the creature's children would not find it.
    auto* splash = playerRoot->GetSceneObject()->GetComponentInChildren<Core::Feedback::VFXFallIntoTheWater>();
    ASSERT_NE(splash, nullptr);
    Launch<Core::Game::PlayGameState>();
    Run(0.6f);
    EXPECT_TRUE(Lost());
    EXPECT_EQ(LoseReason(), Reason::Fall);
    EXPECT_EQ(splash->GetTransform()->Parent(), nullptr) << "the splash stays where the creature went in";
    EXPECT_TRUE(splash->GetComponent<Engine::ParticleSystem>()->IsAlive());
}

TEST_F(PlayerCollisionsTest, AKeyOnTheTrackIsTakenOnceIntoTheStoredKeysAndLeavesTheTrack) {
    // Starting from 1 rather than 0 shows that the pick adds to the stored count instead of
    // overwriting it.
    Zeph::Data::Data::SaveTreasureKeysCount(1);
    json handler = {{"name", "Keys"}, {"components", {{{"type", "Core::Treasure::TreasureKeysHandler"}}}}};
    BuildWith(json::array({TrackTemplate("treasure_key", 3.0f), handler}));
    Launch<Core::Game::PlayGameState>();
    // 1.2 s covers about 6 units, twice the way to the key, so a key counted again on a later
    // frame would give more than 2.
    Run(1.2f);
    EXPECT_EQ(Zeph::Data::Data::GetTreasureKeysCount(), 2);
    EXPECT_EQ(playerRoot->Parent()->Find("Treasure Key"), nullptr);
}

TEST_F(PlayerCollisionsTest, ADeadlyMachineGunRoundLosesTheRunAndPlaysTheScenesBulletHit) {
    json round = TrackTemplate("gun_mashine_bullet_deadly", 3.0f);
    // The round is found by its component type and stopped, so it waits at 3 units and the moment
    // of contact depends on the creature's speed alone.
    for (json& c : round["components"])
        if (c["type"] == "Core::TrackObjects::GunMashineBullet")
            c["fields"]["_speed"] = 0;
    // With playOnAwake off the particles stay still until something plays them, so being alive
    // after the contact can only come from the hit.
    json hit{{"name", "Bullet Hit"},
             {"components",
              {{{"type", "Engine::ParticleSystem"}, {"fields", {{"playOnAwake", false}, {"looping", false}}}},
               {{"type", "Core::TrackObjects::BulletHitEffect"}}}}};
    BuildWith(json::array({round, hit}));
    auto* particles = Engine::SceneManager::FindObjectOfType<Core::TrackObjects::BulletHitEffect>()
                          ->GetComponent<Engine::ParticleSystem>();
    ASSERT_FALSE(particles->IsAlive());
    Launch<Core::Game::PlayGameState>();
    Run(0.6f);
    EXPECT_TRUE(Lost());
    EXPECT_EQ(LoseReason(), Reason::Rocket);
    EXPECT_TRUE(particles->IsAlive());
    EXPECT_EQ(wrongPicks, 0) << "a deadly round is no pickup";
}

TEST_F(PlayerCollisionsTest, TheFinishLaunchesFinishAndAFallZoneTakesTheLowerPath) {
    json finish = TrackTemplate("finish_trigger", 4.0f);
    BuildWith(json::array({Volume("Fall Zone", 1.5f, {{{"type", "Core::Player::Motion::FallCollider"}}}), finish}));
    Launch<Core::Game::PlayGameState>();
    // 0.5 s is about 2.5 units: past the fall zone at 1.5 but short of the finish at 4. The next
    // half second reaches about 5 units and crosses the finish.
    Run(0.5f);
    EXPECT_TRUE(detector->Splines[0].IsFall);
    Run(0.5f);
    EXPECT_TRUE(states->IsCurrentState<Core::Game::FinishGameState>());
}

TEST_F(PlayerCollisionsTest, AWrongPickFlashesShakesAndCountsForTheReminderUntilTheFinishResetsTheCount) {
    // The panel's image starts with alpha 0, so the alpha seen later comes from the flash.
    const json panel{
        {"name", "Wrong Element Panel"},
        {"transformType", "Engine::RectTransform"},
        {"components",
         {{{"type", "Engine::Image"}, {"fields", {{"_color", {1, 0, 0, 0}}}}}, {{"type", "WrongElementPanel"}}}}};
    const json reminder{{"name", "Reminder"}, {"components", {{{"type", "CollectElementReminder"}}}}};
    const json camera{{"name", "Run Camera"},
                      {"components",
                       {{{"type", "CameraRig::VirtualCamera"}},
                        {{"type", "Core::Feedback::CameraShakeWrongElement"}, {"fields", {{"_durationShake", 0.3}}}}}}};
    BuildWith(json::array(
        {TrackTemplate("water", 2.5f, "elements"), TrackTemplate("finish_trigger", 6.0f), panel, reminder, camera}));
    auto* counting = Engine::SceneManager::FindObjectOfType<CollectElementReminder>();
    auto* flash = Engine::SceneManager::FindObjectOfType<WrongElementPanel>()->GetComponent<Engine::Image>();
    auto* noise = Engine::SceneManager::FindObjectOfType<CameraRig::VirtualCamera>()->GetNoise();
    Launch<Core::Game::PlayGameState>();
    // The flash and the shake are brief, so their peaks are gathered frame by frame; one reading
    // after the loop could come when they have already faded.
    float reddest = 0.0f, strongest = 0.0f;
    // 48 frames at 60 a second bring the creature to about 4 units, beyond the water at 2.5 and
    // before the finish at 6. The count must be read in this gap, since the finish clears it.
    for (int i = 0; i < 48; ++i) { // 0.8 s: through the water
        Step();
        reddest = std::max(reddest, flash->GetColor().a);
        strongest = std::max(strongest, noise->amplitudeGain);
    }
    EXPECT_EQ(wrongPicks, 1);
    EXPECT_EQ(counting->CountPickUpWrongElement(), 1);
    EXPECT_GT(reddest, 0.3f) << "the screen flashed red";
    EXPECT_FLOAT_EQ(strongest, Core::Feedback::CameraShakeWrongElement::Gain) << "the camera shook";
    // 1.6 s in all, about 8 units, which takes the creature over the finish.
    Run(0.8f);
    EXPECT_TRUE(states->IsCurrentState<Core::Game::FinishGameState>());
    EXPECT_EQ(counting->CountPickUpWrongElement(), 0) << "the finish starts the count again";
}

TEST_F(PlayerCollisionsTest, TheNormalizerStopsTheRunAndWalksTheCreatureLevelToItsDestinationWhileItStraightensUp) {
    json normalizer = TrackTemplate("player_normalizer_trigger", 3.0f);
    // The indexes follow the template's own order: its second component takes the player reference
    // and its first child is the destination. Reordering the template means changing them here.
    normalizer["components"][1]["fields"]["_player"] = {{"ref", "player"}};
    // The destination 6 units ahead and 4 to the left, 2 units up: the walk stays at the creature's height.
    normalizer["children"][0]["transform"]["localPosition"] = {-4, 2, 6};
    BuildWith(json::array({normalizer}));
    Launch<Core::Game::PlayGameState>();
    // A lean of 20 degrees gives the walk something to straighten; without it the last check would
    // hold from the start.
    controller->Pivot()->SetLocalRotation(Engine::Quaternion::Euler(0, 0, 20));
    // The creature's front meets the trigger's 0.4 s in, the overlap a frame or two later.
    Run(0.5f);
    ASSERT_TRUE(states->IsCurrentState<Core::Game::PrefinishGameState>());
    EXPECT_FALSE(controller->IsMotionRunning());
    const Engine::Vector3 from = playerRoot->Position();
    // The trigger stands at 3 and the destination 6 beyond it, so z is 9. The height is the
    // creature's own, not the destination's 2.
    const Engine::Vector3 to{-4, from.y, 3 + 6};
    // The time is worked out from where the creature stands now, so ground already covered does
    // not matter. From x 0 and z 3, for example, the way is sqrt(16 + 36), about 7.2 units, or
    // 1.44 s at 5 units a second.
    const float duration = Engine::Vector3::Distance(from, to) / 5.0f;
    Run(duration / 2);
    EXPECT_NEAR(playerRoot->Position().y, from.y, 1e-4f);
    // Half the time must leave half the distance, so the speed is constant. One frame covers about
    // 0.083 units, which the tolerance of 0.1 allows for.
    EXPECT_NEAR(Engine::Vector3::Distance(playerRoot->Position(), to), Engine::Vector3::Distance(from, to) / 2, 0.1f);
    Run(duration / 2 + 0.1f);
    EXPECT_NEAR(Engine::Vector3::Distance(playerRoot->Position(), to), 0.0f, 1e-3f);
    // A quaternion and its negative are the same rotation, so the sign of w is dropped. No
    // rotation gives 1, while the starting lean of 20 degrees gives cos(10°), about 0.985.
    EXPECT_NEAR(std::fabs(controller->Pivot()->LocalRotation().w), 1.0f, 1e-4f) << "no lean left";
}

} // namespace
