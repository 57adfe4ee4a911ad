// The visualizer's gizmos: initial-state arrow, current-state box, state spheres and transition arrows.
#include <vector>

#include <gtest/gtest.h>

#include "automaton/easy/easy_fsa_visualizer.h"
#include "automaton/easy/easy_scene.h"
#include "automaton/easy/recording_gizmo_drawer.h"
#include "automaton/editor_utils/gizmos.h"
#include "platform/engine/core/lifecycle.h"
#include "support/engine_fixture.h"

namespace {

using namespace Corvane::FSA::Components::Easy;
using namespace Corvane::FSA::Testing;
using Corvane::FSA::EditorUtils::Gizmos;
using Engine::Color;
using Engine::Vector3;

// Draws an automaton into a recording drawer and checks the positions, sizes and colours of what
// arrives. The set-up places the states at fixed points and leaves the automaton stopped, so each
// test decides whether there is a current state. Gizmos go through one drawer set globally, which
// a test must set before drawing. Lines are told apart by colour and then checked by index.
class EasyFsaVisualizerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        TestSupport::EngineTest::SetUp();
        Engine::WakeBatch batch;
        scene = AuthorEasyScene(false);
        // An entry with a trigger but no target, which must add no arrow to the drawing.
        AddTransition(*scene.running, scene.go, nullptr);
        scene.idle->GetTransform()->SetPosition({0, 0, 0});
        scene.running->GetTransform()->SetPosition({100, 0, 0});
        scene.done->GetTransform()->SetPosition({100, 100, 0});
        visualizer = scene.root->AddComponent<EasyFsaVisualizer>();
        SetReference(*visualizer, "_fsa", scene.fsa);
    }

    // Keeps the drawing order, which the index checks rely on.
    std::vector<RecordingGizmoDrawer::Line> LinesOf(Color color) const {
        std::vector<RecordingGizmoDrawer::Line> found;
        for (const auto& line : drawer.lines)
            if (line.color == color)
                found.push_back(line);
        return found;
    }

    EasyScene scene;
    EasyFsaVisualizer* visualizer = nullptr;
    RecordingGizmoDrawer drawer;
};

TEST_F(EasyFsaVisualizerTest, DrawsTheWholeAutomaton) {
    scene.fsa->Run();
    // Moves the current state away from the initial one, so the box belongs at Running while the
    // initial arrow stays at Idle.
    scene.fsa->Trigger(scene.go);
    Gizmos::SetDrawer(&drawer);
    visualizer->OnDrawGizmos();

    auto initial = LinesOf(Color::Cyan());
    // An arrow is three lines, the shaft first and then two for the head.
    ASSERT_EQ(initial.size(), 3u);
    EXPECT_EQ(initial[0].from, Vector3(-25, 0, 0));
    // Idle is at 0, so the shaft runs from 25 to 10 units left of its centre and stops at the edge
    // of a sphere of radius 10.
    EXPECT_EQ(initial[0].to, Vector3(-10, 0, 0));
    EXPECT_EQ(initial[1].from, Vector3(-10, 0, 0));

    ASSERT_EQ(drawer.cubes.size(), 1u);
    EXPECT_EQ(drawer.cubes[0].center, Vector3(100, 0, 0));
    EXPECT_EQ(drawer.cubes[0].size, Vector3(25, 25, 0));
    EXPECT_EQ(drawer.cubes[0].color, Color::Yellow());

    // Idle -> Running, Running -> Done, Running -> Idle; the entry without a target is skipped.
    auto transitions = LinesOf(Color::Green());
    // Three arrows of three lines each, so the shafts are at 0, 3 and 6.
    ASSERT_EQ(transitions.size(), 9u);
    EXPECT_EQ(transitions[0].to, Vector3(100, 0, 0));
    // The shaft reaches the target's centre at 100, but the head starts 15 units before it, at 85.
    EXPECT_EQ(transitions[1].from, Vector3(85, 0, 0));
    EXPECT_EQ(transitions[3].to, Vector3(100, 100, 0));
    EXPECT_EQ(transitions[6].to, Vector3(0, 0, 0));

    ASSERT_EQ(drawer.spheres.size(), 3u);
    EXPECT_EQ(drawer.spheres[0].color, Color::Blue());
    // Done is the terminal state and is drawn in red, while Idle is blue.
    EXPECT_EQ(drawer.spheres[2].color, Color::Red());
    EXPECT_EQ(drawer.spheres[2].radius, 10.0f);
}

TEST_F(EasyFsaVisualizerTest, SwitchesLeaveOutTheirParts) {
    Gizmos::SetDrawer(&drawer);
    visualizer->InitialState = false;
    visualizer->Transitions = false;
    visualizer->OnDrawGizmos();
    EXPECT_TRUE(drawer.lines.empty());
    EXPECT_TRUE(drawer.cubes.empty()); // not running: no current state
    EXPECT_EQ(drawer.spheres.size(), 3u);

    // Draws once while disabled and once with no drawer set. Neither may record a sphere, so one
    // check at the end covers both.
    drawer.spheres.clear();
    visualizer->Enabled = false;
    visualizer->OnDrawGizmos();
    Gizmos::SetDrawer(nullptr);
    visualizer->Enabled = true;
    visualizer->OnDrawGizmos();
    EXPECT_TRUE(drawer.spheres.empty());
}

TEST_F(EasyFsaVisualizerTest, BeforeTheAutomatonWakesDrawsTheStateSetOnIt) {
    auto* holder = Engine::SceneObject::Create("Unwoken");
    // Made inactive before the component is added, so the automaton does not wake and only its
    // serialized field can supply the state.
    holder->SetActive(false);
    auto* fsa = holder->AddComponent<EasyFsa>();
    SetReference(*fsa, "_initialState", scene.running);
    SetReference(*visualizer, "_fsa", fsa);
    Gizmos::SetDrawer(&drawer);
    visualizer->OnDrawGizmos();
    auto initial = LinesOf(Color::Cyan());
    ASSERT_EQ(initial.size(), 3u);
    // Running is at 100 and the arrow starts 25 units to its left, at 75.
    EXPECT_EQ(initial[0].from, Vector3(75, 0, 0));
}

} // namespace
