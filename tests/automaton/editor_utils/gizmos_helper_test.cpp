// Arrow geometry: the line, the head's place along it and the two head segments; nothing without a drawer.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "automaton/easy/recording_gizmo_drawer.h"
#include "automaton/editor_utils/gizmos.h"
#include "automaton/editor_utils/gizmos_helper.h"
#include "support/engine_fixture.h"

namespace {

using namespace Corvane::FSA::EditorUtils;
using Corvane::FSA::Testing::RecordingGizmoDrawer;
using Engine::Vector3;

class GizmosHelperTest : public TestSupport::EngineTest {
protected:
    // Installed in Gizmos by address, so it has to live as long as it is the installed drawer.
    RecordingGizmoDrawer drawer;
};

// Compares each component with a tolerance, because the head segments come from trigonometry on
// floats and do not land on exact values.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The table covers a ratio inside the range, at its upper end and beyond both ends. On an arrow 10
// long, 0.5 puts the head at x = 5, while 2 is clamped to the tip at 10 and -1 to the start at 0.
TEST_F(GizmosHelperTest, ArrowHeadSitsAtTheClampedRatioWithSegmentsTurnedAboutZ) {
    struct Case {
        float ratio;
        Vector3 head;
    };
    // The cosine of 30 degrees, about 0.866. With a sine of 0.5, a segment 2 long reaches about
    // 1.732 back along the arrow and 1 to the side.
    const float c30 = std::sqrt(3.0f) / 2.0f;
    for (const Case& c :
         std::vector<Case>{{0.5f, {5, 0, 0}}, {1.0f, {10, 0, 0}}, {2.0f, {10, 0, 0}}, {-1.0f, {0, 0, 0}}}) {
        // The recorder keeps adding to its list, so it is emptied per case; otherwise the count of
        // 3 would hold only for the first.
        drawer.lines.clear();
        Gizmos::SetDrawer(&drawer);
        Gizmos::SetColor(Engine::Color::Green());
        GizmosHelper::DrawArrow({0, 0, 0}, {10, 0, 0}, 2.0f, 30.0f, c.ratio);
        ASSERT_EQ(drawer.lines.size(), 3u);
        ExpectNear(drawer.lines[0].from, {0, 0, 0});
        ExpectNear(drawer.lines[0].to, {10, 0, 0});
        for (const auto& line : drawer.lines)
            EXPECT_EQ(line.color, Engine::Color::Green());
        ExpectNear(drawer.lines[1].from, c.head);
        ExpectNear(drawer.lines[2].from, c.head);
        // Back along the arrow, 2 long, one segment on each side of it.
        ExpectNear(drawer.lines[1].to - c.head, Vector3(-2 * c30, -1, 0));
        // The order of the segments is fixed too: the one towards negative y is drawn first, then
        // the one towards positive y.
        ExpectNear(drawer.lines[2].to - c.head, Vector3(-2 * c30, 1, 0));
    }
}

// Installs the drawer and takes it away again, so the test also shows that null uninstalls. Both
// helper calls must then return without touching the old drawer.
TEST_F(GizmosHelperTest, HeadlessRunsDrawNothing) {
    Gizmos::SetDrawer(&drawer);
    Gizmos::SetDrawer(nullptr);
    EXPECT_FALSE(Gizmos::IsDrawing());
    GizmosHelper::DrawArrow({0, 0, 0}, {1, 1, 0}, 1.0f, 30.0f, 1.0f);
    GizmosHelper::DrawText({0, 0, 0}, "label", Engine::Color::Red(), 12, 1.0f);
    EXPECT_TRUE(drawer.lines.empty());
}

// Red is set first so that white afterwards can only come from the reset.
TEST_F(GizmosHelperTest, ResetUninstallsTheDrawerAndTheColour) {
    Gizmos::SetDrawer(&drawer);
    Gizmos::SetColor(Engine::Color::Red());
    Engine::Runtime::Reset();
    EXPECT_FALSE(Gizmos::IsDrawing());
    EXPECT_EQ(Gizmos::GetColor(), Engine::Color::White());
}

} // namespace
