// Raycast order, pass-through and blocking, and delivery of pointer, click and drag events.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/input.h"
#include "platform/engine/input/input_script.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/event_system.h"
#include "platform/engine/ui/mask.h"
#include "platform/engine/ui/pointer_handlers.h"
#include "platform/engine/ui/ui_fixture.h"

namespace EngineTests {
namespace {

using Engine::InputScript;
using Engine::PointerEventData;
using Engine::SceneObject;
using Engine::Vector2;

/// Records every pointer event it receives, as "down", "up", "click", "begin", "drag", "end".
class PointerRecorder : public Engine::Behaviour,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public Engine::IPointerClickHandler,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
public:
    // The names in order of arrival. A run of drag events appears as a single "drag", so expected
    // lists do not depend on how many frames a drag took.
    std::vector<std::string> events;
    // The sum of all deltas, which shows whether any movement was lost between the events.
    Vector2 dragSum;
    int drags = 0;

    void OnPointerDown(const PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(const PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(const PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(const PointerEventData& e) override {
        // Adds a name only when a run starts; dragSum and drags below still take in every event.
        if (events.empty() || events.back() != "drag")
            events.push_back("drag");
        dragSum += e.delta;
        ++drags;
    }
    void OnEndDrag(const PointerEventData&) override { events.push_back("end"); }
};

/// Only clicks.
class ClickCounter : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
};

using Strings = std::vector<std::string>;

class EventSystemTest : public UiFixture {
protected:
    void StepUntilIdle() {
        // At most 100 frames, about 1.7 seconds of simulated time, so a script that never finishes
        // fails the test's checks instead of hanging it.
        for (int i = 0; i < 100 && !InputScript::IsIdle(); ++i)
            Engine::Runtime::Step(1.0f / 60.0f);
        // One more frame runs after the script is idle, and also when it was idle from the start.
        Engine::Runtime::Step(1.0f / 60.0f);
    }
};

TEST_F(EventSystemTest, TopmostGraphicWinsBySortOrderThenDrawingOrder) {
    SceneObject* low = MakeCanvas("Low", 0);
    SceneObject* back = MakeImage("Back", low, {0, 0, 500, 500});
    SceneObject* front = MakeImage("Front", low, {100, 100, 200, 200});
    // Positions are relative to the parent: this child covers 100 to 150 on the canvas, so the
    // point (120, 120) hits it.
    SceneObject* frontChild = MakeImage("FrontChild", front, {0, 0, 50, 50});

    // Front covers 100 to 300, so (50, 50) meets only Back and (250, 250) meets both, with Front
    // on top. (700, 700) lies beyond Back's 500.
    EXPECT_EQ(back, Engine::EventSystem::Raycast({50, 50}));
    EXPECT_EQ(front, Engine::EventSystem::Raycast({250, 250}));
    EXPECT_EQ(frontChild, Engine::EventSystem::Raycast({120, 120})); // children draw over their parent
    EXPECT_EQ(nullptr, Engine::EventSystem::Raycast({700, 700}));

    // Reordering siblings reorders the drawing.
    Rt(back)->SetAsLastSibling();
    EXPECT_EQ(back, Engine::EventSystem::Raycast({250, 250}));

    // A canvas with a higher sort order is above everything of a lower one, whatever was created first.
    SceneObject* high = MakeCanvas("High", 5);
    SceneObject* overlay = MakeImage("Overlay", high, {0, 0, 150, 150});
    EXPECT_EQ(overlay, Engine::EventSystem::Raycast({120, 120}));
    // Drops the whole High canvas below Low, so the same point now finds Back, which the
    // reordering put in front of Front and its child.
    high->GetComponent<Engine::Canvas>()->SetSortingOrder(-1);
    EXPECT_EQ(back, Engine::EventSystem::Raycast({120, 120}));

    std::vector<Engine::Graphic*> all;
    Engine::EventSystem::RaycastAll({120, 120}, all);
    // Back, Front, FrontChild and Overlay all contain the point. The list runs from the topmost
    // down, so Overlay on the canvas of order -1 comes last.
    ASSERT_EQ(4u, all.size());
    EXPECT_EQ(overlay, all.back()->GetSceneObject());
}

TEST_F(EventSystemTest, AMaskClipsTheHitsOfEverythingUnderIt) {
    SceneObject* canvas = MakeCanvas("Canvas");
    SceneObject* below = MakeImage("Below", canvas, {0, 0, 600, 600});
    SceneObject* window = MakeImage("Window", canvas, {100, 100, 200, 200});
    auto* mask = window->AddComponent<Engine::Mask>();
    // Larger than the window on every side: it covers 0 to 500 on the canvas, while the mask
    // leaves only 100 to 300 open.
    SceneObject* content = MakeImage("Content", window, {-100, -100, 500, 500});
    SceneObject* inner = MakeImage("Inner", content, {0, 0, 500, 500});

    EXPECT_EQ(inner, Engine::EventSystem::Raycast({150, 150}));
    // Outside the mask's rectangle the content lets the pointer through, however deep it lies.
    EXPECT_EQ(below, Engine::EventSystem::Raycast({350, 350}));
    // Inside Content and Inner but before the window's left and top edges, so both are clipped
    // away.
    EXPECT_EQ(below, Engine::EventSystem::Raycast({50, 50}));
    // The mask's own graphic is hit as any other.
    inner->SetActive(false);
    content->SetActive(false);
    EXPECT_EQ(window, Engine::EventSystem::Raycast({150, 150}));
    // Inner stays inactive, which is why the hits below land on Content.
    content->SetActive(true);

    // A mask that is off, or has no graphic left to give it a shape, clips nothing.
    mask->SetEnabled(false);
    EXPECT_EQ(content, Engine::EventSystem::Raycast({350, 350}));
    mask->SetEnabled(true);
    window->GetComponent<Engine::Image>()->SetEnabled(false);
    EXPECT_EQ(content, Engine::EventSystem::Raycast({350, 350}));
}

TEST_F(EventSystemTest, GraphicsThatDoNotTakeHitsLetThePointerThrough) {
    SceneObject* canvas = MakeCanvas("Canvas");
    SceneObject* below = MakeImage("Below", canvas, {0, 0, 400, 400});
    SceneObject* cover = MakeImage("Cover", canvas, {0, 0, 400, 400});
    auto* coverImage = cover->GetComponent<Engine::Image>();

    EXPECT_EQ(cover, Engine::EventSystem::Raycast({10, 10}));
    // A fully transparent graphic still blocks.
    coverImage->SetColor(Engine::Color::Clear());
    EXPECT_EQ(cover, Engine::EventSystem::Raycast({10, 10}));

    // Raycast target, component and object are switched off one at a time, each restored before
    // the next, so every result has a single cause.
    coverImage->SetRaycastTarget(false);
    EXPECT_EQ(below, Engine::EventSystem::Raycast({10, 10}));
    coverImage->SetRaycastTarget(true);

    coverImage->SetEnabled(false);
    EXPECT_EQ(below, Engine::EventSystem::Raycast({10, 10}));
    coverImage->SetEnabled(true);

    cover->SetActive(false);
    EXPECT_EQ(below, Engine::EventSystem::Raycast({10, 10}));
    cover->SetActive(true);
    EXPECT_EQ(cover, Engine::EventSystem::Raycast({10, 10}));
}

TEST_F(EventSystemTest, CanvasGroupThatStopsBlockingPassesItsWholeSubtree) {
    SceneObject* canvas = MakeCanvas("Canvas");
    SceneObject* below = MakeImage("Below", canvas, {0, 0, 400, 400});
    SceneObject* panel = MakeImage("Panel", canvas, {0, 0, 400, 400});
    SceneObject* inner = MakeImage("Inner", panel, {0, 0, 100, 100});
    auto* group = panel->AddComponent<Engine::CanvasGroup>();

    EXPECT_EQ(inner, Engine::EventSystem::Raycast({10, 10}));
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(below, Engine::EventSystem::Raycast({10, 10}));
    // This point lies outside Inner and would hit Panel itself: the group's own graphic lets the
    // pointer through as well.
    EXPECT_EQ(below, Engine::EventSystem::Raycast({200, 200}));

    // A nested group that ignores its parents blocks again; a disabled group has no say.
    auto* innerGroup = inner->AddComponent<Engine::CanvasGroup>();
    innerGroup->SetIgnoreParentGroups(true);
    EXPECT_EQ(inner, Engine::EventSystem::Raycast({10, 10}));
    // Puts Inner back under the outer group, so the next hit can only come from that group being
    // disabled.
    innerGroup->SetIgnoreParentGroups(false);
    group->SetEnabled(false);
    EXPECT_EQ(inner, Engine::EventSystem::Raycast({10, 10}));
}

TEST_F(EventSystemTest, ClickNeedsDownAndUpOnTheSameHandler) {
    SceneObject* canvas = MakeCanvas("Canvas");
    SceneObject* a = MakeImage("A", canvas, {0, 0, 100, 100});
    SceneObject* b = MakeImage("B", canvas, {200, 0, 100, 100});
    auto* ra = a->AddComponent<PointerRecorder>();
    auto* rb = b->AddComponent<PointerRecorder>();
    // The moves below cover about 200 units, so with this threshold they stay presses.
    Engine::EventSystem::SetDragThreshold(1000.0f); // no drags in this test

    InputScript::Tap({50, 50});
    StepUntilIdle();
    EXPECT_EQ((Strings{"down", "up", "click"}), ra->events);

    // Down on A, up on B: A hears its up, nobody clicks.
    ra->events.clear();
    InputScript::Press({50, 50});
    // B covers 200 to 300, so the release happens over B.
    InputScript::MoveTo({250, 50}, 3);
    InputScript::Release();
    StepUntilIdle();
    // The up event goes to the object that was pressed and not to the one under the pointer, so B
    // records nothing.
    EXPECT_EQ((Strings{"down", "up"}), ra->events);
    EXPECT_TRUE(rb->events.empty());

    // Leaving and coming back before the release still clicks.
    ra->events.clear();
    InputScript::Press({50, 50});
    InputScript::MoveTo({250, 50}, 2);
    InputScript::MoveTo({60, 60}, 2);
    InputScript::Release();
    StepUntilIdle();
    // Only where the pointer is at the release decides the click; the detour over B leaves no
    // trace.
    EXPECT_EQ((Strings{"down", "up", "click"}), ra->events);
    EXPECT_TRUE(rb->events.empty());
}

TEST_F(EventSystemTest, EventsGoToTheNearestHandlerAtOrAboveTheHit) {
    SceneObject* canvas = MakeCanvas("Canvas");
    SceneObject* panel = MakeImage("Panel", canvas, {0, 0, 400, 400});
    SceneObject* icon = MakeImage("Icon", panel, {0, 0, 100, 100});
    SceneObject* label = MakeImage("Label", icon, {0, 0, 50, 50});
    auto* panelClicks = panel->AddComponent<ClickCounter>();
    auto* iconClicks = icon->AddComponent<ClickCounter>();

    InputScript::Tap({10, 10}); // hits Label, which has no handler
    StepUntilIdle();
    // The search climbs from Label to Icon and stops at the first handler, so Panel does not hear
    // of this click.
    EXPECT_EQ(1, iconClicks->clicks);
    EXPECT_EQ(0, panelClicks->clicks);

    iconClicks->SetEnabled(false); // a disabled handler does not count
    InputScript::Tap({10, 10});
    StepUntilIdle();
    EXPECT_EQ(1, iconClicks->clicks);
    // With Icon's handler off, the search goes on to Panel; Icon's count stays at 1 from the first
    // tap.
    EXPECT_EQ(1, panelClicks->clicks);
    (void)label;
}

TEST_F(EventSystemTest, DragDeltasSumToTheWholeDrag) {
    SceneObject* canvas = MakeCanvas("Canvas");
    SceneObject* area = MakeImage("DragArea", canvas, {0, 0, 1080, 1920});
    auto* recorder = area->AddComponent<PointerRecorder>();

    InputScript::Drag({100, 100}, {400, 700}, 7);
    StepUntilIdle();
    // The press and the drag belong to the same object here, so the click still comes, between
    // "up" and "end".
    EXPECT_EQ((Strings{"down", "begin", "drag", "up", "click", "end"}), recorder->events);
    // 400 - 100 = 300 and 700 - 100 = 600: the movement that first crosses the threshold is part
    // of the sum and not dropped.
    EXPECT_NEAR(300.0f, recorder->dragSum.x, 1e-3f);
    EXPECT_NEAR(600.0f, recorder->dragSum.y, 1e-3f);
    EXPECT_EQ(7, recorder->drags);
    EXPECT_FALSE(Engine::EventSystem::IsDragging());

    // A wobble under the threshold is no drag, and still a click.
    recorder->events.clear();
    recorder->dragSum = {};
    // Moves 4 across and 3 down, a distance of 5 in all.
    InputScript::Drag({100, 100}, {104, 103}, 3);
    StepUntilIdle();
    EXPECT_EQ((Strings{"down", "up", "click"}), recorder->events);
}

TEST_F(EventSystemTest, DragTakenByAnotherHandlerCancelsTheClick) {
    SceneObject* canvas = MakeCanvas("Canvas");
    SceneObject* scroller = MakeImage("Scroller", canvas, {0, 0, 1080, 1920});
    SceneObject* item = MakeImage("Item", scroller, {0, 0, 500, 500});
    auto* drag = scroller->AddComponent<PointerRecorder>();
    auto* clicks = item->AddComponent<ClickCounter>();

    // The press lands on Item, which takes clicks only, so the drag goes up to Scroller. With the
    // two handlers on different objects, the click is dropped.
    InputScript::Drag({100, 100}, {100, 300}, 4);
    StepUntilIdle();
    EXPECT_EQ(0, clicks->clicks);
    // Scroller also gets "down" and "up", because Item has no handler for them.
    EXPECT_EQ((Strings{"down", "begin", "drag", "up", "end"}), drag->events);
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhileInteractableAndShowsTheDisabledTint) {
    SceneObject* canvas = MakeCanvas("Canvas");
    SceneObject* obj = MakeImage("Button", canvas, {100, 100, 200, 100});
    auto* button = obj->AddComponent<Engine::Button>();
    int clicks = 0;
    button->onClick += [&] { ++clicks; };

    InputScript::TapObject("Canvas/Button");
    StepUntilIdle();
    EXPECT_EQ(1, clicks);

    button->SetInteractable(false);
    // The count stays at 1 from the first tap, which shows that this one was not delivered.
    InputScript::TapObject("Canvas/Button");
    StepUntilIdle();
    EXPECT_EQ(1, clicks);
    EXPECT_EQ(button->GetDisabledColor(), obj->GetComponent<Engine::Image>()->GetTint());

    // A non-interactable group above disables it too; the look follows within a frame.
    button->SetInteractable(true);
    auto* group = canvas->AddComponent<Engine::CanvasGroup>();
    group->SetInteractable(false);
    InputScript::TapObject("Canvas/Button");
    StepUntilIdle();
    EXPECT_EQ(1, clicks);
    EXPECT_EQ(button->GetDisabledColor(), obj->GetComponent<Engine::Image>()->GetTint());
    group->SetInteractable(true);
    // The tint is brought up to date by a frame and not by the setter, so one step is needed
    // before it is checked.
    Engine::Runtime::Step(1.0f / 60.0f);
    EXPECT_EQ(Engine::Color::White(), obj->GetComponent<Engine::Image>()->GetTint());

    Engine::LogCapture log;
    // A path that matches nothing is logged as a single error and must not turn into a click
    // elsewhere.
    InputScript::TapObject("Canvas/Missing");
    StepUntilIdle();
    EXPECT_EQ(1u, log.Messages(Engine::LogLevel::Error).size());
    EXPECT_EQ(1, clicks);
}

TEST_F(EventSystemTest, DestroyedPressTargetIsForgotten) {
    SceneObject* canvas = MakeCanvas("Canvas");
    SceneObject* a = MakeImage("A", canvas, {0, 0, 100, 100});
    // Gives the press a handler to be held by.
    a->AddComponent<PointerRecorder>();
    InputScript::Press({50, 50});
    // Only the press has been played, so the object counts as pressed until a release arrives.
    StepUntilIdle();
    EXPECT_EQ(a, Engine::EventSystem::PressedObject());
    Engine::Object::Destroy(a);
    // The release comes after its target was destroyed. It must not reach the dead object and must
    // still clear the press; from here on, a must not be dereferenced.
    InputScript::Release();
    StepUntilIdle();
    EXPECT_EQ(nullptr, Engine::EventSystem::PressedObject());
}

} // namespace
} // namespace EngineTests
