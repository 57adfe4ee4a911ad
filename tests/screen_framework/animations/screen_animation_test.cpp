// Screen animations and their tweeners: snapping closed on start, timing, delays, reversal, overshoot, slides,
// alpha, and the argument checks.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector3.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "screen_framework/animations/screen_anchored_position_animation.h"
#include "screen_framework/animations/screen_canvas_group_alpha_animation.h"
#include "screen_framework/animations/screen_graphic_alpha_animation.h"
#include "screen_framework/animations/screen_local_rotation_animation.h"
#include "screen_framework/animations/screen_scale_animation.h"
#include "screen_framework/animations/tweeners/argument_null_exception.h"
#include "screen_framework/animations/tweeners/properties/alpha_screen_tweener.h"
#include "screen_framework/animations/tweeners/properties/anchored_position_screen_tweener.h"
#include "screen_framework/animations/tweeners/properties/elements/canvas_group_transparent_element.h"
#include "screen_framework/animations/tweeners/properties/elements/graphic_transparent_element.h"
#include "screen_framework/animations/tweeners/properties/local_rotation_screen_tweener.h"
#include "screen_framework/animations/tweeners/properties/scale_screen_tweener.h"
#include "screen_framework/animations/tweeners/tween_state_data.h"
#include "screen_framework/screen_fixture.h"

namespace ScreenTests {
namespace {

using namespace Corvane::UI::Animations;
using Corvane::Easing::Ease;
using Corvane::UI::Screens::GameScreen;
using Engine::Quaternion;
using Engine::Vector3;
using Tweeners::ArgumentNullException;
using Tweeners::TweenData;

// The defaults for ease and overshoot equal those of a default TweenData, as the ScreenTweenData
// test checks, so Timing(0.5f, 1.0f) differs from an untouched TweenData in its delay alone.
TweenData Timing(float delay, float duration, Ease ease = Ease::Linear, float overshoot = 1.7f) {
    TweenData data;
    data.Delay = delay;
    data.Duration = duration;
    data.Ease = ease;
    data.Overshoot = overshoot;
    return data;
}

// Build fills screen and panel, so Scale and the test bodies can use them only after it has run.
// Tests then drive the animation through the screen's Open and Close and advance it with Step.
class ScreenAnimationTest : public ScreenTest {
protected:
    /// Canvas / Screen / Panel (300 x 200, centred), `T` on the panel; `author` sets its fields before waking.
    template <class T, class F>
    T* Build(F author) {
        // The batch lasts until Build returns, so nothing wakes before author has run. Without it
        // the component would wake inside AddComponent and snap closed with its default fields.
        Engine::WakeBatch batch;
        Engine::SceneObject* canvas = MakeCanvas();
        screen = MakeScreen("Screen", canvas);
        panel = MakeCentred("Panel", screen->GetSceneObject(), {300, 200});
        T* animation = panel->AddComponent<T>();
        // screen and panel are already set here, which lets an author that captures the fixture
        // add a component to the panel or change the screen before waking.
        author(animation);
        return animation;
    }
    Vector3 Scale() const { return panel->GetTransform()->LocalScale(); }

    GameScreen* screen = nullptr;
    Engine::SceneObject* panel = nullptr;
};

// The default timing is used: one second, linear, no delay.
TEST_F(ScreenAnimationTest, ScaleSnapsClosedOnStartAndGrowsLinearlyInOneSecondWhilePaused) {
    Build<ScreenScaleAnimation>([](auto* a) { SetField(a, "_closedState", Vector3(0, 0, 0)); });
    EXPECT_EQ(Scale(), Vector3(0, 0, 0));
    // No frame has been stepped yet, so waking alone has both applied the closed scale and
    // deactivated the screen's object.
    EXPECT_FALSE(screen->GetSceneObject()->ActiveSelf());

    // With a time scale of zero any scaled frame time is zero too, so the growth below shows that
    // the animation runs on unscaled time.
    Engine::Time::SetTimeScale(0.0f);
    screen->Open();
    // Quarter-second frames over one linear second from 0 to 1 add 0.25 each.
    for (float expected : {0.25f, 0.5f, 0.75f, 1.0f}) {
        Step(1, 0.25f);
        EXPECT_NEAR(Scale().x, expected, 1e-5f);
        EXPECT_NEAR(Scale().z, expected, 1e-5f);
    }
    // Closing plays to the end and the screen goes in the frame the animation ends.
    screen->Close();
    // Three of the four closing frames leave 1 - 0.75 = 0.25 of the scale, and the screen must
    // still be active to show it.
    Step(3, 0.25f);
    EXPECT_NEAR(Scale().y, 0.25f, 1e-5f);
    EXPECT_TRUE(screen->GetSceneObject()->ActiveSelf());
    Step(1, 0.25f);
    EXPECT_EQ(Scale(), Vector3(0, 0, 0));
    EXPECT_FALSE(screen->GetSceneObject()->ActiveSelf());
}

// Only the closing is delayed: 0.5 s of waiting plus 1 s of movement, 1.5 s or six quarter-second
// frames in all.
TEST_F(ScreenAnimationTest, DelayHoldsThePropertyAndKeepsTheScreenActiveUntilDelayPlusDuration) {
    Build<ScreenScaleAnimation>([](auto* a) {
        SetField(a, "_closedState", Vector3(0, 0, 0));
        SetField(a, "_closeData", Timing(0.5f, 1.0f));
    });
    screen->Open();
    // Four frames finish the opening, so the closing starts from a scale of exactly 1.
    Step(4, 0.25f);
    screen->Close();
    // These 0.5 s use up the delay and nothing more, so the scale has not moved and can be
    // compared exactly.
    Step(2, 0.25f);
    EXPECT_EQ(Scale(), Vector3(1, 1, 1));
    // At 0.75 s the movement itself is 0.25 s old: 1 - 0.25 = 0.75.
    Step(1, 0.25f);
    EXPECT_NEAR(Scale().x, 0.75f, 1e-5f);
    // At 1.25 s the closing is one frame short of its end. A screen that counted the duration
    // without the delay would have gone inactive at 1 s.
    Step(2, 0.25f);
    EXPECT_TRUE(screen->GetSceneObject()->ActiveSelf());
    Step(1, 0.25f); // 1.5 s
    EXPECT_EQ(Scale(), Vector3(0, 0, 0));
    EXPECT_FALSE(screen->GetSceneObject()->ActiveSelf());
}

TEST_F(ScreenAnimationTest, ClosingHalfwayStartsFromTheHalfOpenValue) {
    Build<ScreenScaleAnimation>([](auto* a) { SetField(a, "_closedState", Vector3(0, 0, 0)); });
    screen->Open();
    Step(2, 0.25f);
    EXPECT_NEAR(Scale().x, 0.5f, 1e-5f);
    // The closing takes the current value as its start but keeps its full one-second duration.
    // After one frame the scale is 0.5 * (1 - 0.25) = 0.375; starting from the open state would
    // give 0.75 and a visible jump.
    screen->Close();
    Step(1, 0.25f);
    EXPECT_NEAR(Scale().x, 0.375f, 1e-5f);
    Step(3, 0.25f);
    EXPECT_NEAR(Scale().x, 0.0f, 1e-6f);
}

TEST_F(ScreenAnimationTest, OutBackOvershootsScalesButNotRotations) {
    Build<ScreenScaleAnimation>([](auto* a) {
        SetField(a, "_closedState", Vector3(0, 0, 0));
        SetField(a, "_openData", Timing(0, 1, Ease::OutBack, 1.7f));
    });
    // The rotation gets a screen and canvas of its own, since the fixture's members already hold
    // the scaled panel. Both screens then advance in the same frames.
    GameScreen* spinScreen = nullptr;
    Engine::SceneObject* spinner = nullptr;
    {
        // As in Build, the batch keeps the spinner from waking until its closed state and timing
        // are set.
        Engine::WakeBatch batch;
        spinScreen = MakeScreen("SpinScreen", MakeCanvas("SpinCanvas"));
        spinner = MakeCentred("Spinner", spinScreen->GetSceneObject(), {10, 10});
        auto* spin = spinner->AddComponent<ScreenLocalRotationAnimation>();
        SetField(spin, "_closedState", Vector3(0, 0, 90));
        SetField(spin, "_openData", Timing(0, 1, Ease::OutBack, 1.7f));
    }
    // The closed state is written in degrees per axis, while the transform holds a quaternion, so
    // the two are compared by the angle between them.
    EXPECT_NEAR(Quaternion::Angle(spinner->GetTransform()->LocalRotation(), Quaternion::Euler(0, 0, 90)), 0.0f, 1e-3f);

    screen->Open();
    spinScreen->Open();
    float maxScale = 0.0f;
    float maxAngleFromClosed = 0.0f;
    // Twenty frames of 0.05 s cover the whole second. The largest values are collected along the
    // way because an overshoot is gone again by the end.
    for (int i = 0; i < 20; ++i) {
        Step(1, 0.05f);
        maxScale = std::max(maxScale, Scale().x);
        // The open rotation lies 90 degrees from the closed one. If the rotation followed OutBack
        // past its target, by a factor of about 1.1, this would reach about 99 degrees.
        maxAngleFromClosed = std::max(maxAngleFromClosed, Quaternion::Angle(spinner->GetTransform()->LocalRotation(),
                                                                            Quaternion::Euler(0, 0, 90)));
    }
    // The curve peaks near 1.0998 at t = 0.58, and the frame at t = 0.6 samples about 1.099, well
    // above this bound.
    EXPECT_GT(maxScale, 1.05f);
    EXPECT_NEAR(Scale().x, 1.0f, 1e-4f);
    EXPECT_LE(maxAngleFromClosed, 90.0f + 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(spinner->GetTransform()->LocalRotation(), Quaternion::Identity()), 0.0f, 1e-2f);
}

// States are multiplied by the panel's 300 x 200 size: (1, 0) becomes 300 units to the right and
// (0, -1) becomes 200 units down. The z of 5 in the second case has no effect on the result.
TEST_F(ScreenAnimationTest, AnchoredPositionInRectUnitsSlidesByTheElementsOwnSize) {
    struct Case {
        // When empty, the animation keeps opening to the position the panel had when it was built,
        // here (0, 0).
        std::optional<Vector3> openState;
        Vector3 closedState;
        Engine::Vector2 closedAt;
        Engine::Vector2 openAt;
    };
    const Case cases[] = {
        {std::nullopt, Vector3(1, 0, 0), {300, 0}, {0, 0}},
        {std::nullopt, Vector3(0, -1, 5), {0, -200}, {0, 0}},
        {Vector3(0.5f, 0.5f, 0), Vector3(-1, 0, 0), {-300, 0}, {150, 100}},
    };
    for (const Case& c : cases) {
        // Each case builds a new canvas, screen and panel, so the runtime is reset first. Build
        // then points the fixture's members at the new objects.
        Engine::Runtime::Reset();
        Build<ScreenAnchoredPositionAnimation>([&](auto* a) {
            SetField(a, "_multiplyValuesByRectSize", true);
            SetField(a, "_closedState", c.closedState);
            if (c.openState) {
                // The explicit open state counts only once this flag is cleared; otherwise the
                // panel would return to its initial position.
                SetField(a, "_openToInitialState", false);
                SetField(a, "_openState", *c.openState);
            }
        });
        EXPECT_EQ(Rt(panel)->AnchoredPosition(), c.closedAt);
        screen->Open();
        // Five frames make 1.25 s, past the end of the one-second animation, so the exact
        // comparison also shows that it stops on its target.
        Step(5, 0.25f);
        EXPECT_EQ(Rt(panel)->AnchoredPosition(), c.openAt);
    }
}

// The image is added before waking, so its colour is there to be read as the open state; the
// default closed alpha is 0.
TEST_F(ScreenAnimationTest, GraphicAlphaChangesOnlyTheAlpha) {
    Build<ScreenGraphicAlphaAnimation>(
        [this](auto*) { panel->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.2f, 0.4f, 0.6f, 0.8f)); });
    auto* image = panel->GetComponent<Engine::Image>();
    EXPECT_EQ(image->GetColor(), Engine::Color(0.2f, 0.4f, 0.6f, 0.0f));
    screen->Open();
    Step(2, 0.25f);
    // Half way through, the alpha is half of the initial 0.8, not half of 1.
    EXPECT_NEAR(image->GetColor().a, 0.4f, 1e-5f);
    EXPECT_EQ(image->GetColor().r, 0.2f);
    EXPECT_EQ(image->GetColor().b, 0.6f);
    Step(2, 0.25f);
    EXPECT_NEAR(image->GetColor().a, 0.8f, 1e-5f);
}

TEST_F(ScreenAnimationTest, CanvasGroupAlphaFadesTheGroupAddingOneWhenMissing) {
    Build<ScreenCanvasGroupAlphaAnimation>([](auto* a) {
        SetField(a, "_openToInitialState", false);
        SetField(a, "_openState", 0.9f);
        SetField(a, "_closedState", 0.1f);
    });
    // The test adds no canvas group itself and looks for one only after waking, by which time the
    // animation must have provided it.
    auto* group = panel->GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.1f);
    screen->Open();
    Step(5, 0.25f);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.9f);
}

TEST_F(ScreenAnimationTest, GraphicAnimationWithoutAGraphicFailsNamingIt) {
    // With _closeOnStart off, waking does not run the closing animation, so the missing graphic is
    // first reported by OnOpened, inside the try block.
    auto* animation = Build<ScreenGraphicAlphaAnimation>([this](auto*) { SetField(screen, "_closeOnStart", false); });
    try {
        animation->OnOpened(screen);
        FAIL() << "no error";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "graphic");
    }
}

// These are plain data types, so the test needs no scene and no fixture.
TEST(ScreenTweenData, DefaultsCopiesAndDeconstruction) {
    TweenData defaults;
    auto [delay, duration, ease, overshoot] = defaults.Deconstruct();
    EXPECT_EQ(delay, 0.0f);
    EXPECT_EQ(duration, 1.0f);
    EXPECT_EQ(ease, Ease::Linear);
    EXPECT_EQ(overshoot, 1.7f);

    // Built from a state alone, the timing keeps its defaults; the constructor below copies all
    // four timing values instead.
    Tweeners::TweenStateData<float> plain(3.0f);
    EXPECT_EQ(plain.Duration, 1.0f);
    Tweeners::TweenStateData<float> timed(Timing(0.5f, 2.0f, Ease::InQuad, 3.0f), 4.0f);
    // The bindings go by position: the timing comes first in TweenData's order and the state is
    // last.
    auto [d, du, e, o, state] = timed.Deconstruct();
    EXPECT_EQ(d, 0.5f);
    EXPECT_EQ(du, 2.0f);
    EXPECT_EQ(e, Ease::InQuad);
    EXPECT_EQ(o, 3.0f);
    EXPECT_EQ(state, 4.0f);
}

// These tests call Update on a tweener themselves, so no screen, animation component or frame step
// is involved.
class TweenerTest : public ScreenTest {};

TEST_F(TweenerTest, NullTargetsAreArgumentErrorsNamingTheParameter) {
    using namespace Tweeners::Properties;
    // Runs make and returns the parameter named by the exception. The text "no error" makes a
    // construction that does not throw fail the comparison with a readable message; other
    // exception types pass through.
    auto name = [](auto make) -> std::string {
        try {
            make();
        } catch (const ArgumentNullException& e) {
            return e.ParamName();
        }
        return "no error";
    };
    // The target is checked both without and with an explicit open state. Without one the tweener
    // has to read the state from its target, so the null check must come before that read.
    EXPECT_EQ(name([] { AlphaScreenTweener(nullptr, std::nullopt, 0.0f); }), "transparentElement");
    EXPECT_EQ(name([] { AlphaScreenTweener(nullptr, 1.0f, 0.0f); }), "transparentElement");
    EXPECT_EQ(name([] { AnchoredPositionScreenTweener(nullptr, std::nullopt, Vector3()); }), "transform");
    EXPECT_EQ(name([] { LocalRotationScreenTweener(nullptr, std::nullopt, Quaternion()); }), "transform");
    EXPECT_EQ(name([] { ScaleScreenTweener(nullptr, Vector3(), Vector3()); }), "transform");
    EXPECT_EQ(name([] { Elements::CanvasGroupTransparentElement(nullptr); }), "canvasGroup");
    EXPECT_EQ(name([] { Elements::GraphicTransparentElement(nullptr); }), "graphic");
}

TEST_F(TweenerTest, ZeroDurationJumpsAndCloseImmediatelySetsTheClosedState) {
    Engine::Transform* t = Engine::SceneObject::Create("t")->GetTransform();
    t->SetLocalScale(Vector3(2, 2, 2));
    // Without an open state the tweener takes the target's current scale when it is constructed,
    // so the scale must be set beforehand.
    Tweeners::Properties::ScaleScreenTweener tweener(t, std::nullopt, Vector3(0, 0, 0));
    EXPECT_EQ(tweener.OpenData.State, Vector3(2, 2, 2));
    tweener.CloseData.Duration = 0.0f;
    // Close only starts the tween. Even with a zero duration the tweener stays active and needs
    // one Update to apply the closed state and finish.
    tweener.Close();
    EXPECT_TRUE(tweener.IsActive());
    tweener.Update(0.01f);
    EXPECT_FALSE(tweener.IsActive());
    EXPECT_EQ(t->LocalScale(), Vector3(0, 0, 0));

    tweener.Open();
    // With the default one-second duration this leaves the opening unfinished, so CloseImmediately
    // has a running tween to stop.
    tweener.Update(0.5f);
    tweener.CloseImmediately();
    EXPECT_FALSE(tweener.IsActive());
    EXPECT_EQ(t->LocalScale(), Vector3(0, 0, 0));
    // A further update must not resume the stopped opening and move the scale away from zero.
    tweener.Update(0.5f);
    EXPECT_EQ(t->LocalScale(), Vector3(0, 0, 0));
}

} // namespace
} // namespace ScreenTests
