// The scene's gizmos drawn in one pass: which components draw, the colour each starts with, and one that throws.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "automaton/easy/recording_gizmo_drawer.h"
#include "automaton/editor_utils/gizmos.h"
#include "automaton/editor_utils/i_draws_gizmos.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/lifecycle.h"
#include "support/engine_fixture.h"

namespace {

using namespace Corvane::FSA::EditorUtils;
using Engine::Vector3;

/// Draws a line from its object's x to x + 1, in red, leaving the colour red; or throws when told to.
class LineGizmo final : public Engine::Behaviour, public IDrawsGizmos {
public:
    // The throw comes before anything else, so a failing component records no line and leaves
    // startColor untouched.
    void OnDrawGizmos() override {
        if (fail)
            throw std::runtime_error("no line today");
        // Read before the colour is changed, to catch what the component was handed rather than
        // what it set itself.
        startColor = Gizmos::GetColor();
        Gizmos::SetColor(Engine::Color::Red());
        const float x = GetTransform()->Position().x;
        Gizmos::DrawLine({x, 0, 0}, {x + 1, 0, 0});
    }

    bool fail = false;
    Engine::Color startColor;

private:
    static const Reflect::Registrar _registration;
};

const Reflect::Registrar LineGizmo::_registration =
    Reflect::Class<LineGizmo>("Tests::LineGizmo").Base<Engine::Behaviour>();

class GizmosTest : public TestSupport::EngineTest {
protected:
    // The x value goes into both the name and the position. Since the line starts at the object's
    // x, a recorded line tells which component drew it.
    LineGizmo* Add(float x) {
        auto* o = Engine::SceneObject::Create("Gizmo " + std::to_string(static_cast<int>(x)));
        o->GetTransform()->SetPosition({x, 0, 0});
        return o->AddComponent<LineGizmo>();
    }

    Corvane::FSA::Testing::RecordingGizmoDrawer drawer;
};

TEST_F(GizmosTest, EveryEnabledActiveDrawerDrawsOnceFromWhiteAndOneThatThrowsStopsNoOther) {
    LineGizmo *first, *disabled, *inactive, *throwing, *last;
    {
        // All five objects are created inside one batch, and the batch ends before any of them is
        // disabled, deactivated or told to throw.
        Engine::WakeBatch batch;
        first = Add(1);
        disabled = Add(2);
        inactive = Add(3);
        throwing = Add(4);
        last = Add(5);
    }
    disabled->SetEnabled(false);
    inactive->GetSceneObject()->SetActive(false);
    throwing->fail = true;

    Gizmos::DrawScene(); // no drawer: nothing is asked to draw
    // startColor is written only in OnDrawGizmos, so its default value shows that the call never
    // came.
    EXPECT_EQ(first->startColor, Engine::Color());

    Gizmos::SetDrawer(&drawer);
    // A colour other than white is left behind on purpose: the white seen below must then be set
    // by DrawScene, not inherited.
    Gizmos::SetColor(Engine::Color::Blue());
    Gizmos::DrawScene();
    // Of the five, 2 is disabled, 3 is inactive and 4 throws, which leaves the lines from x = 1
    // and x = 5, in that order. The line from 5 also shows that the pass went on after the
    // exception.
    ASSERT_EQ(drawer.lines.size(), 2u);
    EXPECT_EQ(drawer.lines[0].from, Vector3(1, 0, 0));
    EXPECT_EQ(drawer.lines[1].from, Vector3(5, 0, 0));
    EXPECT_EQ(first->startColor, Engine::Color::White());
    EXPECT_EQ(last->startColor, Engine::Color::White()) << "the first one's red is not passed on";
    EXPECT_EQ(Gizmos::GetColor(), Engine::Color::White());
    // The exception does not leave DrawScene; it ends up as a single error in the log.
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error).size(), 1u);
}

} // namespace
