// The shooters beside the track fire once when the creature comes close; the machine gun's laser shows at most
// once and is hidden after the burst; multiplier gates show their number, sliding doors slide.
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/ui/text.h"
#include "track/damage/shooters.h"
#include "track/gates/gate.h"
#include "track_world.h"

namespace {

using namespace TrackTest;
namespace Track = Core::TrackObjects;

class ShootersTest : public TrackWorld {
protected:
    // Searches the scene rather than the tree under root, so bullets left from an earlier pass are
    // included. A test that builds more than one world has to subtract a count taken beforehand.
    template <class T>
    static int Count() {
        std::vector<T*> found;
        Engine::SceneManager::FindObjectsOfType(found);
        return static_cast<int>(found.size());
    }
};

TEST_F(ShootersTest, TheMachineGunShowsItsLaserOnlyWhenItUsesOneAndHidesItAfterItsBurst) {
    for (bool usingLaser : {true, false}) {
        SCOPED_TRACE(usingLaser ? "with a laser" : "without a laser");
        const int earlier = Count<Track::GunMashineBullet>(); // bullets fly on until taken
        json gun = TrackObject("machine_gun");
        Override(gun, "Core::TrackObjects::GunMashine", {{"_usingLaser", usingLaser}});
        // Within the laser's 45 units, beyond the burst's 30.
        Build(json::array({gun}), {0, 0, 40});
        auto* machine = root->GetComponentInChildren<Track::GunMashine>();
        Engine::SceneObject* laser = root->GetTransform()->Find("Machine Gun/Turret/Laser")->GetSceneObject();
        Run(0.5f);
        EXPECT_EQ(laser->ActiveSelf(), usingLaser);
        EXPECT_FALSE(machine->IsShot());

        // 20 units from the gun is inside the burst's range of 30, whereas the 40 before it was
        // only inside the laser's 45.
        player->SetPosition({0, 0, 20});
        Run(0.1f);
        EXPECT_TRUE(machine->IsShot());
        // Three intervals of 0.25 s plus a margin, 0.85 s in all: enough for the whole burst, yet
        // too short for the laser to be hidden.
        Run(3 * 0.25f + 0.1f);
        EXPECT_EQ(Count<Track::GunMashineBullet>() - earlier, 3) << "one burst of three";
        EXPECT_EQ(laser->ActiveSelf(), usingLaser) << "hidden only 1.5 s after the last bullet";
        Run(1.6f);
        EXPECT_FALSE(laser->ActiveSelf());
        // Expected in both passes, even without a laser, so this flag does not tell whether the
        // laser is visible now.
        EXPECT_TRUE(machine->IsShowLaser());
        // Back between 30 and 45 units, where the laser came on the first time.
        player->SetPosition({0, 0, 38});
        Run(1.0f);
        EXPECT_FALSE(laser->ActiveSelf()) << "shown at most once";
        EXPECT_EQ(Count<Track::GunMashineBullet>() - earlier, 3) << "fires once";
        Engine::Object::Destroy(root);
        Step();
    }
}

TEST_F(ShootersTest, TheCrossbowTurnsToTheCreatureAndFiresOneBoltThatFliesAlongItsForward) {
    // Out of range the crossbow only turns; then the creature comes within 30 units.
    Build(json::array({TrackObject("crossbow")}), {20, 0, 40});
    // At (20, 0, 40) the creature is about 44.7 units away, so a second of waiting must produce no
    // bolt.
    Run(1.0f);
    EXPECT_EQ(Count<Track::CrossbowBullet>(), 0);
    // The square root of 12² + 22² is about 25.1, inside the range of 30, and a single frame there
    // is enough to fire.
    player->SetPosition({12, 0, 22});
    Step();
    ASSERT_EQ(Count<Track::CrossbowBullet>(), 1);
    auto* bolt = Engine::SceneManager::FindObjectOfType<Track::CrossbowBullet>();
    const Engine::Vector3 at = bolt->GetTransform()->Position();
    Run(0.5f);
    const Engine::Vector3 flown = bolt->GetTransform()->Position() - at;
    // 18 units per second for half a second is 9 units.
    EXPECT_NEAR(flown.Magnitude(), 18.0f * 0.5f, 0.5f);
    // A dot product above 0.9 allows about 25 degrees between the flight and the line to the
    // creature.
    EXPECT_GT(Engine::Vector3::Dot(flown.Normalized(), (player->Position() - at).Normalized()), 0.9f)
        << "towards the creature";
    Run(2.0f);
    EXPECT_EQ(Count<Track::CrossbowBullet>(), 1);
}

TEST_F(ShootersTest, TheCatapultLaunchesItsStoneOnceWhichLeavesTheBucket) {
    Build(json::array({TrackObject("catapult")}), {0, 0, 20});
    auto* catapult = root->GetComponentInChildren<Track::Catapult>();
    // Fetched before the launch, because the stone then leaves its parent and a search below root
    // would no longer find it.
    auto* stone = root->GetComponentInChildren<Track::CatapultStone>();
    Run(0.1f);
    EXPECT_TRUE(catapult->IsShot());
    Run(0.5f);
    EXPECT_TRUE(stone->IsShot());
    EXPECT_EQ(stone->GetTransform()->Parent(), nullptr);
}

TEST_F(ShootersTest, AMultiplierGateShowsItsNumberAndASlidingDoorCrossesAndTurnsTransparentWhenHit) {
    json slidingGate = TrackObject("sliding_gate", {0, 0, 10});
    Override(slidingGate, "Core::TrackObjects::Gate", {{"_delayBetweenMoving", 2}});
    Build(json::array({TrackObject("gate_multiplication"), slidingGate}));
    EXPECT_EQ(root->GetComponentInChildren<Engine::Text>()->GetText(), "3");

    Engine::Transform* door = root->GetTransform()->Find("Sliding Gate/Door");
    EXPECT_NEAR(door->LocalPosition().x, -1.5f, 1e-4f);
    // At most a second of wait, 1.5 s to cross, then two seconds of rest.
    Run(2.6f);
    // The wait before moving is between 0 and 1 s, so the crossing ends between 1.5 and 2.5 s and
    // the rest lasts until 3.5 s at the earliest. At 2.6 s the door stands on the far side
    // whatever the wait was.
    EXPECT_NEAR(door->LocalPosition().x, 1.5f, 1e-3f);
    // Called directly in place of a hit. One call on the door changes three objects: the door and
    // the posts go inactive and the glass door takes over.
    door->GetSceneObject()->GetComponent<Track::GateMetalCollisionHandler>()->SwitchTransparentGate();
    EXPECT_FALSE(door->GetSceneObject()->ActiveSelf());
    // The posts are inactive by now, so this lookup depends on Find also returning inactive
    // objects.
    EXPECT_FALSE(root->GetTransform()->Find("Sliding Gate/Posts")->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(root->GetTransform()->Find("Sliding Gate/Door Glass")->GetSceneObject()->ActiveSelf());
}

} // namespace
