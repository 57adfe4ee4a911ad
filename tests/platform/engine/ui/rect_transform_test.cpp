// Rectangles from anchors, pivots, positions and sizes; canvas scale factors from the scaler.
#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/lifecycle.h"
#include "platform/engine/resources/instantiate.h"
#include "platform/engine/ui/canvas_scaler.h"
#include "platform/engine/ui/ui_fixture.h"
#include "support/set_field.h"

namespace EngineTests {
namespace {

using Engine::Rect;
using Engine::Vector2;

void ExpectRect(Rect expected, Rect actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-3f);
    EXPECT_NEAR(expected.y, actual.y, 1e-3f);
    EXPECT_NEAR(expected.width, actual.width, 1e-3f);
    EXPECT_NEAR(expected.height, actual.height, 1e-3f);
}

struct Layout {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect screenRect;
};

using RectTransformLayoutTest = UiFixture;

TEST_F(RectTransformLayoutTest, AnchorsGiveTheScreenRectangleForTable) {
    const Layout layouts[] = {
        {"centred fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        {"centred, offset", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-40, 60}, {200, 100}, {400, 970, 200, 100}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {50, 100, 980, 1720}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}, {0, 1720, 1080, 200}},
        {"right column, top pivot", {1, 0}, {1, 1}, {1, 1}, {-10, -10}, {300, -20}, {770, 10, 300, 1900}},
    };
    Engine::SceneObject* canvas = MakeCanvas("Canvas");
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        auto* rt = Rt(Engine::SceneObject::CreateWith<Engine::RectTransform>(l.name, canvas));
        rt->SetAnchorMin(l.anchorMin);
        rt->SetAnchorMax(l.anchorMax);
        rt->SetPivot(l.pivot);
        rt->SetAnchoredPosition(l.anchoredPosition);
        rt->SetSizeDelta(l.sizeDelta);
        ExpectRect(l.screenRect, rt->ScreenRect());
    }
}

TEST_F(RectTransformLayoutTest, NestedRectsFollowTheirParentAndTheCanvasScale) {
    Engine::SceneObject* canvas = MakeCanvas("Canvas");
    canvas->GetComponent<Engine::Canvas>()->SetScaleFactor(2.0f);
    // The canvas is 540 x 960 units; the panel is its upper half with a 20-unit margin.
    auto* panel = Rt(Engine::SceneObject::CreateWith<Engine::RectTransform>("Panel", canvas));
    panel->SetAnchorMin({0, 0.5f});
    panel->SetAnchorMax({1, 1});
    panel->SetSizeDelta({-40, -40});
    ExpectRect({40, 1000, 1000, 880}, panel->ScreenRect());
    ExpectRect({-250, -220, 500, 440}, panel->GetRect());

    // A 100 x 50 child at the panel's top-right corner, then scaled by 2 about its pivot.
    auto* child = Rt(Engine::SceneObject::CreateWith<Engine::RectTransform>("Child", panel->GetSceneObject()));
    child->SetAnchorMin({1, 1});
    child->SetAnchorMax({1, 1});
    child->SetPivot({1, 1});
    child->SetSizeDelta({100, 50});
    ExpectRect({840, 1780, 200, 100}, child->ScreenRect());
    child->SetLocalScale({2, 2, 1});
    ExpectRect({640, 1680, 400, 200}, child->ScreenRect());
    EXPECT_EQ(canvas->GetComponent<Engine::Canvas>(), child->GetCanvas());
}

TEST_F(RectTransformLayoutTest, ATurnedRectTurnsItsCornersAndItsChildrenAboutItsPivot) {
    Engine::SceneObject* canvas = MakeCanvas("Canvas");
    // A 200 x 100 bar centred at (540, 960), turned a quarter anticlockwise: it stands 100 wide and 200 high.
    auto* bar = Rt(Engine::SceneObject::CreateWith<Engine::RectTransform>("Bar", canvas));
    bar->SetSizeDelta({200, 100});
    bar->SetLocalEulerAngles({0, 0, 90});
    std::array<Vector2, 4> corners;
    bar->ScreenCorners(corners);
    const Vector2 expected[] = {{590, 860}, {490, 860}, {490, 1060}, {590, 1060}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3f) << i;
    }
    ExpectRect({490, 860, 100, 200}, bar->ScreenRect());

    // A child 80 units right of the bar's pivot ends up 80 pixels above it, as its world position says.
    auto* tip = Rt(Engine::SceneObject::CreateWith<Engine::RectTransform>("Tip", bar->GetSceneObject()));
    tip->SetAnchoredPosition({80, 0});
    tip->SetSizeDelta({20, 10});
    ExpectRect({535, 1030, 10, 20}, tip->ScreenRect());
    EXPECT_NEAR(tip->Position().x, 540.0f, 1e-3f);
    EXPECT_NEAR(tip->Position().y, 1040.0f, 1e-3f);

    // Hits follow the turned shape, not its upright bounds.
    bar->SetLocalEulerAngles({0, 0, 45});
    EXPECT_TRUE(bar->ScreenContains({540, 960}));
    EXPECT_TRUE(bar->ScreenContains({600, 1030})) << "along the turned length";
    EXPECT_FALSE(bar->ScreenContains({620, 900})) << "inside the bounds, off the bar";
    bar->SetLocalEulerAngles({0, 0, 0});
    EXPECT_FALSE(bar->ScreenContains({600, 1030}));
}

TEST_F(RectTransformLayoutTest, LocalAndWorldPositionsStayInStepWithTheLayout) {
    Engine::SceneObject* canvas = MakeCanvas("Canvas");
    canvas->GetComponent<Engine::Canvas>()->SetScaleFactor(2.0f);
    auto* panel = Rt(Engine::SceneObject::CreateWith<Engine::RectTransform>("Panel", canvas));
    panel->Stretch();
    auto* hint = Rt(Engine::SceneObject::CreateWith<Engine::RectTransform>("Hint", panel->GetSceneObject()));
    hint->SetAnchorMin({1, 0});
    hint->SetAnchorMax({1, 0});
    hint->SetAnchoredPosition({-100, 50});
    auto* finger = Rt(Engine::SceneObject::CreateWith<Engine::RectTransform>("Finger", panel->GetSceneObject()));

    // The world position of a UI object is its pivot in screen pixels.
    auto pivotPixels = [](const Engine::RectTransform* rt) { return rt->ScreenRect().NormalizedToPoint(rt->Pivot()); };
    EXPECT_EQ(Vector2(880, 100), pivotPixels(hint));
    EXPECT_EQ(Vector2(880, 100), Vector2(hint->Position().x, hint->Position().y));

    // Moving through the transform (as a tween of the local position does) moves the anchored position.
    finger->SetLocalPosition(hint->LocalPosition());
    EXPECT_EQ(pivotPixels(hint), pivotPixels(finger));
    EXPECT_EQ(Vector2(170, -430), finger->AnchoredPosition());
    finger->SetPosition({100, 300, 0});
    EXPECT_EQ(Vector2(100, 300), pivotPixels(finger));

    // A new screen size keeps anchored positions and moves local ones.
    Engine::Screen::SetSize(1080, 2400);
    EXPECT_EQ(Vector2(-100, 50), hint->AnchoredPosition());
    EXPECT_EQ(Vector2(880, 100), pivotPixels(hint));
    Engine::Runtime::Step(1.0f / 60.0f);
    EXPECT_EQ(Vector2(880, 100), Vector2(hint->Position().x, hint->Position().y));
    EXPECT_EQ(Vector2(540, 1200), Vector2(Rt(canvas)->Position().x, Rt(canvas)->Position().y));
}

TEST_F(RectTransformLayoutTest, APlaceSetThroughTheTransformBeforeTheRectWakesIsKept) {
    Engine::SceneObject* canvas = MakeCanvas("Canvas");
    auto* source = Rt(Engine::SceneObject::CreateWith<Engine::RectTransform>("Template", canvas));
    source->SetAnchoredPosition({-300, 40});
    auto pivotPixels = [](const Engine::RectTransform* rt) { return rt->ScreenRect().NormalizedToPoint(rt->Pivot()); };
    const Vector2 sourcePixels = pivotPixels(source);

    Engine::RectTransform* copy = nullptr;
    Engine::RectTransform* moved = nullptr;
    Engine::RectTransform* scaled = nullptr;
    Engine::RectTransform* anchoredLast = nullptr;
    {
        Engine::WakeBatch batch;
        // A copied template placed before its batch wakes, as a list fills its rows.
        copy = Rt(Engine::Instantiate(source->GetSceneObject(), canvas, false));
        copy->SetLocalPosition({120, -80, 0});
        moved = Rt(Engine::SceneObject::CreateWith<Engine::RectTransform>("Moved", canvas));
        moved->SetPosition({200, 300, 0});
        // Neither a scale nor a rotation is a move: the anchored position still decides.
        scaled = Rt(Engine::Instantiate(source->GetSceneObject(), canvas, false));
        scaled->SetLocalScale({2, 2, 1});
        anchoredLast = Rt(Engine::SceneObject::CreateWith<Engine::RectTransform>("Anchored", canvas));
        anchoredLast->SetLocalPosition({500, 500, 0});
        anchoredLast->SetAnchoredPosition({10, 20});
    }
    EXPECT_EQ(pivotPixels(copy), pivotPixels(Rt(canvas)) + Vector2(120, -80));
    EXPECT_EQ(Vector2(120, -80), copy->AnchoredPosition());
    EXPECT_EQ(Vector2(200, 300), pivotPixels(moved));
    EXPECT_EQ(sourcePixels, pivotPixels(scaled));
    EXPECT_EQ(Vector2(10, 20), anchoredLast->AnchoredPosition()) << "the last of the two placements wins";
}

/// On waking, puts one rect where another one is, as a hint that moves between two anchors does.
class MoveToAnchor : public Engine::Behaviour {
public:
    Engine::Transform* anchor = nullptr;
    Engine::Transform* moving = nullptr;
    void Awake() override { moving->SetLocalPosition(anchor->LocalPosition()); }

private:
    static const Reflect::Registrar _registration;
};
const Reflect::Registrar MoveToAnchor::_registration = Reflect::Class<MoveToAnchor>().Base<Engine::Behaviour>();

TEST_F(RectTransformLayoutTest, AnAwakeReadsAndMovesRectsThatAreAlreadyPlaced) {
    Engine::SceneObject* canvas = MakeCanvas("Canvas");
    Engine::SceneObject* hint = nullptr;
    Engine::RectTransform* anchor = nullptr;
    Engine::RectTransform* moving = nullptr;
    {
        // As a scene file builds them: fields written behind the setters, the behaviour ahead of the rects it
        // reads in hierarchy order, everything woken in one batch.
        Engine::WakeBatch batch;
        hint = Engine::SceneObject::CreateWith<Engine::RectTransform>("Hint", canvas);
        auto* probe = hint->AddComponent<MoveToAnchor>();
        anchor = Rt(Engine::SceneObject::CreateWith<Engine::RectTransform>("Anchor", hint));
        TestSupport::SetField(anchor, "_anchoredPosition", Vector2(-250, 300));
        moving = Rt(Engine::SceneObject::CreateWith<Engine::RectTransform>("Moving", hint));
        TestSupport::SetField(moving, "_anchoredPosition", Vector2(90, -40));
        probe->anchor = anchor;
        probe->moving = moving;
    }
    EXPECT_EQ(Vector2(-250, 300), moving->AnchoredPosition());
    EXPECT_EQ(anchor->ScreenRect().Center(), moving->ScreenRect().Center());
}

struct ScalerCase {
    int screenW, screenH;
    float refW, refH, match;
    float expected;
};

TEST_F(RectTransformLayoutTest, ScalerFollowsScreenAgainstReferenceForTable) {
    const ScalerCase cases[] = {
        {1080, 1920, 1080, 1920, 0.0f, 1.0f},
        {540, 960, 1080, 1920, 0.5f, 0.5f},
        {1080, 2400, 1080, 1920, 0.0f, 1.0f},             // width decides
        {1080, 2400, 1080, 1920, 1.0f, 1.25f},            // height decides
        {1080, 2400, 1080, 1920, 0.5f, std::sqrt(1.25f)}, // logarithmic blend
        {1440, 2560, 1080, 1920, 0.3f, 4.0f / 3.0f},
        {0, 0, 1080, 1920, 1.0f, 1.0f}, // no screen: unscaled
    };
    Engine::SceneObject* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    for (const ScalerCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screenW << "x" << c.screenH << " match " << c.match);
        Engine::Screen::SetSize(c.screenW, c.screenH);
        scaler->SetReferenceResolution({c.refW, c.refH});
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(c.expected, canvas->GetComponent<Engine::Canvas>()->ScaleFactor(), 1e-5f);
    }
}

TEST_F(RectTransformLayoutTest, ScaledCanvasKeepsItsLayoutInReferenceUnits) {
    Engine::Screen::SetSize(540, 960);
    Engine::SceneObject* canvas = MakeCanvas("Canvas");
    auto* scaler = canvas->AddComponent<Engine::CanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    ExpectRect({-540, -960, 1080, 1920}, Rt(canvas)->GetRect());
    // A reference-sized button in the top-right corner lands in the same place at half the pixels.
    Engine::SceneObject* button = MakeRect("Button", canvas, {880, 1720, 200, 200});
    ExpectRect({440, 860, 100, 100}, Rt(button)->ScreenRect());

    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(1.0f);
    ExpectRect({880, 1720, 200, 200}, Rt(button)->ScreenRect());
}

} // namespace
} // namespace EngineTests

namespace EngineTests {
namespace {

// Rects keep their placement until something they depend on changes; each change below reaches the grandchild's
// screen rectangle at once, before any frame, and the frame's layout pass brings its local position along.
TEST_F(RectTransformLayoutTest, EveryChangeALayoutDependsOnReachesTheRectsBelowAtOnce) {
    struct Change {
        const char* name;
        void (*apply)(Engine::SceneObject* canvas, Engine::SceneObject* panel, Engine::SceneObject* other);
        Rect screenRect;
    };
    // The panel stretches over its canvas; the button, a child of the panel, sits 10 units in from its
    // bottom-left corner, 100 x 50.
    const Change changes[] = {
        {"nothing", [](Engine::SceneObject*, Engine::SceneObject*, Engine::SceneObject*) {}, {10, 10, 100, 50}},
        {"the screen size (the canvas stays bottom-left)",
         [](Engine::SceneObject*, Engine::SceneObject*, Engine::SceneObject*) { Engine::Screen::SetSize(800, 600); },
         {10, 10, 100, 50}},
        {"the parent's size",
         [](Engine::SceneObject*, Engine::SceneObject* panel, Engine::SceneObject*) {
             Rt(panel)->SetSizeDelta({-200, -200});
         },
         {110, 110, 100, 50}},
        {"the canvas's scale factor",
         [](Engine::SceneObject* canvas, Engine::SceneObject*, Engine::SceneObject*) {
             canvas->GetComponent<Engine::Canvas>()->SetScaleFactor(2.0f);
         },
         {20, 20, 200, 100}},
        {"a scaler added to the canvas",
         [](Engine::SceneObject* canvas, Engine::SceneObject*, Engine::SceneObject*) {
             canvas->AddComponent<Engine::CanvasScaler>()->SetScaleFactor(0.5f);
         },
         {5, 5, 50, 25}},
        {"the panel moved to a smaller canvas",
         [](Engine::SceneObject*, Engine::SceneObject* panel, Engine::SceneObject* other) {
             panel->GetTransform()->SetParent(other->GetTransform(), false);
         },
         {210, 10, 100, 50}},
        {"the panel made a canvas of its own (nested canvases only lay out)",
         [](Engine::SceneObject*, Engine::SceneObject* panel, Engine::SceneObject*) {
             panel->AddComponent<Engine::Canvas>();
         },
         {10, 10, 100, 50}},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        Engine::Runtime::Reset();
        Engine::SceneObject* canvas = MakeCanvas("Canvas");
        Engine::SceneObject* other = MakeCanvas("Other");
        Engine::SceneObject* frame = MakeRect("Frame", other, {200, 0, 400, 300});
        Engine::SceneObject* panel = Engine::SceneObject::CreateWith<Engine::RectTransform>("Panel", canvas);
        Rt(panel)->Stretch();
        Engine::SceneObject* button = MakeRect("Button", panel, {10, 10, 100, 50});
        Engine::Runtime::StepFrames(1, 1.0f / 60.0f);

        c.apply(canvas, panel, frame);
        ExpectRect(c.screenRect, Rt(button)->ScreenRect());
        Engine::Runtime::StepFrames(1, 1.0f / 60.0f);
        // The local position (what a renderer reads) agrees with the rectangle after the frame.
        const Engine::Vector3 world = Rt(button)->Position();
        EXPECT_NEAR(world.x, c.screenRect.x, 1e-3f);
        EXPECT_NEAR(world.y, c.screenRect.y, 1e-3f);
    }
}

// A field written without its setter (as data files and tools do) is still picked up by the next frame.
TEST_F(RectTransformLayoutTest, AScaleFactorWrittenBehindTheSettersIsPickedUpByTheNextFrame) {
    Engine::SceneObject* canvas = MakeCanvas("Canvas");
    Engine::SceneObject* button = MakeRect("Button", canvas, {10, 10, 100, 50});
    Engine::Runtime::StepFrames(1, 1.0f / 60.0f);
    auto* c = canvas->GetComponent<Engine::Canvas>();
    *static_cast<float*>(c->GetType().FindField("_scaleFactor")->address(c->GetType().CastRaw(c))) = 2.0f;
    Engine::Runtime::StepFrames(1, 1.0f / 60.0f);
    ExpectRect({20, 20, 200, 100}, Rt(button)->ScreenRect());
}

} // namespace
} // namespace EngineTests
