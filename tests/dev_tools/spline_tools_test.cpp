// The level editor's spline tools: lifting flat nodes, and the track edges drawn beside the spline.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "automaton/easy/recording_gizmo_drawer.h"
#include "automaton/editor_utils/gizmos.h"
#include "dev_tools/element_indexer.h"
#include "dev_tools/gizmos_for_spline.h"
#include "dev_tools/spline_nodes_changer.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/spline/spline_path.h"
#include "support/engine_fixture.h"
#include "support/set_field.h"

namespace Core {
namespace {

using Engine::Vector3;
using Spline::Node;

// Runs the level editor's spline tools on splines built in code. MakeSpline creates the track
// object and its spline, and each test adds the tool under test to that same object. Node changes
// are read back from the spline, while drawing goes through the static Gizmos class into a
// recording drawer, which keeps the lines and spheres for checking. Nothing is recorded until a
// test installs that drawer.
class SplineToolsTest : public TestSupport::EngineTest {
protected:
    void TearDown() override {
        // Gizmos holds a static pointer to the fixture's drawer, so it is cleared before the
        // drawer is destroyed with the fixture.
        Corvane::FSA::EditorUtils::Gizmos::SetDrawer(nullptr);
        EngineTest::TearDown();
    }
    Spline::SplinePath* MakeSpline(std::vector<Node> nodes) {
        Engine::WakeBatch batch;
        object = Engine::SceneObject::Create("Track");
        auto* spline = object->AddComponent<Spline::SplinePath>();
        spline->SetNodes(std::move(nodes));
        return spline;
    }

    Engine::SceneObject* object = nullptr;
    Corvane::FSA::Testing::RecordingGizmoDrawer drawer;
};

TEST_F(SplineToolsTest, OnlyNodesFlatInBothPositionAndDirectionAreLifted) {
    // Each node is a position followed by its direction, which is a point in the same space and
    // not an offset: the first handle ends at z 5, the second at z 15.
    Spline::SplinePath* spline = MakeSpline({
        {{0, 0, 0}, {0, 0, 5}},    // flat: lifted
        {{0, 0, 10}, {0, 1, 15}},  // its handle points up: kept
        {{0, 3, 20}, {0, 0, 25}},  // raised already: kept
        {{4, 0, 30}, {-2, 0, 35}}, // flat: lifted, x and z kept
    });
    auto* changer = object->AddComponent<SplineNodesChanger>();
    // The return value is the number of nodes lifted, here the first and the last.
    EXPECT_EQ(changer->ApplyChanges(), 2);
    const std::vector<Node>& nodes = spline->GetNodes();
    EXPECT_EQ(nodes[0].position, (Vector3{0, 2.6f, 0}));
    // Position and direction rise by the same 2.6, so a flat handle stays flat.
    EXPECT_EQ(nodes[0].direction, (Vector3{0, 2.6f, 5}));
    EXPECT_EQ(nodes[1].position, (Vector3{0, 0, 10}));
    EXPECT_EQ(nodes[2].position, (Vector3{0, 3, 20}));
    EXPECT_EQ(nodes[3].position, (Vector3{4, 2.6f, 30}));
    EXPECT_EQ(nodes[3].direction, (Vector3{-2, 2.6f, 35}));
    EXPECT_EQ(changer->ApplyChanges(), 0) << "a second run finds nothing flat";
}

TEST_F(SplineToolsTest, TheEdgesAreDrawnBesideTheSplineEverySample) {
    // The nodes and their handles all lie on the z axis, so the spline is a straight line from z 0
    // to z 2 and the edges differ from it only in x.
    Spline::SplinePath* spline = MakeSpline({{{0, 0, 0}, {0, 0, 1}}, {{0, 0, 2}, {0, 0, 3}}});
    auto* gizmos = object->AddComponent<Gizmos::GizmosForSpline>();
    TestSupport::SetField(gizmos, "_delta", 0.5f);
    TestSupport::SetField(gizmos, "_radius", 1.0f);
    TestSupport::SetField(gizmos, "_spline", Engine::Ref<Spline::SplinePath>(spline));
    gizmos->OnDrawGizmos();
    EXPECT_TRUE(drawer.lines.empty()) << "nothing to draw on without a drawer";

    Corvane::FSA::EditorUtils::Gizmos::SetDrawer(&drawer);
    gizmos->OnDrawGizmos();
    const float length = spline->Length();
    // Each sample draws one line per edge. For a length of exactly 2 and a delta of 0.5 that is 4
    // samples and 8 lines.
    ASSERT_EQ(drawer.lines.size(), 2u * static_cast<std::size_t>(std::ceil(length / 0.5f)));
    for (const auto& line : drawer.lines) {
        // The absolute value accepts either edge, at x 1 or x -1.
        EXPECT_NEAR(std::fabs(line.from.x), 1.0f, 1e-3f) << "one radius to the side";
        EXPECT_NEAR(line.to.z - line.from.z, 0.5f, 0.05f);
        EXPECT_EQ(line.color, Engine::Color::Yellow());
    }
    EXPECT_NEAR(drawer.lines.back().to.z, 2.0f, 1e-3f) << "the last sample is the spline's end";
}

TEST_F(SplineToolsTest, APlaceholderIsMarkedByARedSphereAndAGreenRayAhead) {
    // The spline itself plays no part here; the call is only for the object it creates.
    MakeSpline({});
    object->GetTransform()->SetPosition({1, 2, 3});
    Corvane::FSA::EditorUtils::Gizmos::SetDrawer(&drawer);
    object->AddComponent<LevelEditorTools::ElementIndexer>()->OnDrawGizmos();
    ASSERT_EQ(drawer.spheres.size(), 1u);
    EXPECT_EQ(drawer.spheres[0].radius, 1.5f);
    EXPECT_EQ(drawer.spheres[0].color, Engine::Color::Red());
    ASSERT_EQ(drawer.lines.size(), 1u);
    // The object is not rotated, so ahead means along z: from z 3 the ray reaches 2.5 further, to
    // 5.5.
    EXPECT_EQ(drawer.lines[0].to, (Vector3{1, 2, 5.5f}));
    EXPECT_EQ(drawer.lines[0].color, Engine::Color::Green());
}

} // namespace
} // namespace Core
