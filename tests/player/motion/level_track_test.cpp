// The shipped levels' tracks: every level has the sections the run needs, and the road drawn is where the
// creature runs, edge to edge, except over the gap a jump carries it across.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_flow/levels/levels_sequence.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/capsule_collider.h"
#include "platform/engine/rendering/mesh_renderer.h"
#include "platform/engine/resources/instantiate.h"
#include "platform/engine/resources/project_settings.h"
#include "platform/engine/resources/resources.h"
#include "player/motion/bridge_collider.h"
#include "player/motion/camera_rotation.h"
#include "player/motion/fall_collider.h"
#include "player/motion/player_motion_controller.h"
#include "support/engine_fixture.h"

namespace MotionTest {
namespace {

namespace Motion = Core::Player::Motion;
using Engine::SceneObject;
using Engine::Vector3;

/// How far a jump carries the creature: its duration at twice the run speed.
constexpr float JumpReach = Motion::PlayerMotionController::JumpDuration * 5.0f * 2.0f;

/// Whether the point lies, seen from above, inside the box of `object` (a unit cube scaled by its transform).
bool Covers(const SceneObject* object, Vector3 point, Vector3 size = Vector3::One()) {
    // The inverse transform also undoes the object's scale, so a unit cube spans -0.5 to 0.5 on
    // each local axis whatever its size in the world.
    Vector3 local = object->GetTransform()->InverseTransformPoint(point);
    // Height is left out, so a road below the point still counts. The small margin is in local
    // units and keeps points right on a seam between two pieces covered.
    return std::fabs(local.x) <= size.x * 0.5f + 1e-3f && std::fabs(local.z) <= size.z * 0.5f + 1e-3f;
}

// Runs against the shipped resources instead of made-up data. The root has to be set before the
// project settings are loaded, because they are read from under it.
class ShippedLevelsTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Resources::SetRoot(EVORUN_SOURCE_DIR "/resources");
        Engine::ProjectSettings::LoadFromResources();
    }
};

// Each level is instantiated, checked for its required parts, walked along its main splines in
// half-unit steps and destroyed. At each step on the ground three points across the track must lie
// over a road piece.
TEST_F(ShippedLevelsTest, EachTrackHasACurveAFallAJumpAndABridgeAndTheRoadLiesUnderEveryStrideOfIt) {
    auto* sequence = Engine::Resources::Load<Core::Data::LevelsSequence>("data/levels_sequence.asset.json");
    ASSERT_NE(sequence, nullptr);
    ASSERT_FALSE(sequence->Levels.empty());
    for (const auto& entry : sequence->Levels) {
        Engine::ObjectTemplate* level = entry.Instance();
        ASSERT_NE(level, nullptr);
        SCOPED_TRACE(level->GetName());
        SceneObject* root = Engine::Instantiate(level);
        ASSERT_NE(root, nullptr);

        auto* controller = root->GetComponentInChildren<Motion::PlayerMotionController>();
        ASSERT_NE(controller, nullptr);
        auto* camera = root->GetComponentInChildren<Motion::CameraRotation>();
        ASSERT_NE(camera, nullptr);
        std::vector<Motion::BridgeCollider*> bridges;
        root->GetComponentsInChildren(bridges);
        EXPECT_FALSE(bridges.empty());
        // The layer is checked as well as the component, because a rail on another layer does not
        // hold the creature to its straight run.
        for (const Motion::BridgeCollider* b : bridges)
            EXPECT_EQ(b->GetSceneObject()->GetLayer(), Engine::ProjectSettings::Current().LayerIndex("BridgeCollider"));
        EXPECT_NE(root->GetComponentInChildren<Motion::FallCollider>(), nullptr);

        std::vector<const SceneObject*> roads, jumpZones;
        std::vector<Engine::BoxCollider*> boxes;
        root->GetComponentsInChildren(boxes);
        for (const Engine::BoxCollider* box : boxes)
            if (box->GetSceneObject()->CompareTag("JumpZone"))
                jumpZones.push_back(box->GetSceneObject());
        ASSERT_FALSE(jumpZones.empty());
        std::vector<Engine::MeshRenderer*> renderers;
        root->GetComponentsInChildren(renderers);
        // Road pieces are recognised by the object name alone, so renaming them in the level data
        // would leave the list empty and fail the coverage checks.
        for (const Engine::MeshRenderer* r : renderers)
            if (r->GetSceneObject()->GetName() == "Inside")
                roads.push_back(r->GetSceneObject());

        const auto* detector = root->GetComponentInChildren<Motion::SplineMotionDetector>();
        ASSERT_NE(detector, nullptr);
        auto* body = detector->GetSceneObject()->GetComponent<Engine::CapsuleCollider>();
        ASSERT_NE(body, nullptr);
        ASSERT_TRUE(body->IsTrigger());
        // The capsule's radius is how far ahead of the root a zone is first touched, which is
        // where the jump begins.
        const float reachAhead = body->Radius();
        int curves = 0, falls = 0;
        // Starts beyond the reach of a jump, so the road is checked from the first step on. It is
        // declared outside the section loop because a jump may begin in one section and land in
        // the next.
        float sinceJumpZone = JumpReach + 1.0f;
        bool wasInZone = false;
        for (const auto& section : detector->Splines) {
            ASSERT_TRUE(section.SplineMain);
            const Spline::SplinePath* main = section.SplineMain.Get();
            if (section.SplineExtra) {
                ++falls;
                // The extra spline is the path to fall to, so it has to start below the main one.
                EXPECT_LT(section.SplineExtra->Sample(0).location.y, main->Sample(0).location.y);
            }
            // Only the headings at the two ends are compared. A section that bends and comes back
            // to its first heading is not counted as a curve.
            const float turn =
                Engine::Quaternion::Angle(main->Sample(0).rotation, main->Sample(main->Length()).rotation);
            curves += turn > 10.0f ? 1 : 0;
            // Both counters advance in the loop header, so the distance since the zone keeps
            // growing even when the body leaves early with continue.
            for (float d = 0.0f; d <= main->Length(); d += 0.5f, sinceJumpZone += 0.5f) {
                const Spline::SplineSample s = main->Sample(d);
                const Vector3 right = s.rotation * Vector3::Right();
                bool inZone = false;
                for (const SceneObject* zone : jumpZones)
                    inZone = inZone || Covers(zone, s.location, zone->GetComponent<Engine::BoxCollider>()->Size());
                // The root's collider touches the zone before the centre line reaches it; the jump starts there.
                if (inZone && !wasInZone)
                    sinceJumpZone = reachAhead;
                // Lets the distance restart only on entering a zone. Without it every step inside
                // would set it back, and the stretch excused from the road check would grow by the
                // zone's length.
                wasInZone = inZone;
                if (sinceJumpZone < JumpReach)
                    continue; // in the air
                // The outer points lie just inside the 3 units that steering can reach to either
                // side, so a road that is too narrow or shifted fails here.
                for (float across : {-2.9f, 0.0f, 2.9f}) {
                    const Vector3 point = s.location + right * across;
                    bool covered = false;
                    for (const SceneObject* road : roads)
                        covered = covered || Covers(road, point);
                    EXPECT_TRUE(covered) << "no road under " << d << " along a section, " << across << " across";
                }
            }
        }
        // Both counts start from 0 for each level, so one level cannot make up for what another
        // lacks.
        EXPECT_GE(curves, 1);
        EXPECT_GE(falls, 1);
        // Removes the level before the next one is built, so that only one stands in the world at
        // a time.
        Engine::Object::DestroyImmediate(root);
    }
}

} // namespace
} // namespace MotionTest
