// Screens: close-on-start, open and close, waiting for listeners, raycast blocking, nesting and the buttons.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/event_system.h"
#include "platform/engine/ui/image.h"
#include "screen_framework/screen_fixture.h"
#include "screen_framework/screens/game_screen.h"
#include "screen_framework/screens/open_screen_behaviour.h"
#include "screen_framework/screens/raycasts/raycast_blocker.h"
#include "screen_framework/screens/utils/close_screen_button.h"
#include "screen_framework/screens/utils/open_screen_button.h"

namespace ScreenTests {
namespace {

using Corvane::UI::Screens::GameScreen;
using Corvane::UI::Screens::Raycasts::RaycastBlocker;
using Strings = std::vector<std::string>;

// Drives a `GameScreen` through its public calls and checks what its listeners hear and when its
// scene object is switched off. `Build` puts a small hierarchy together inside a wake batch, a
// test then calls `Open` or `Close`, and `Step` supplies the frames in which listeners are updated
// and a closing screen may finish. Notifications come from within the call, so traces are read
// right after it, while the deactivation that follows a close is looked for frame by frame. Tests
// that need another hierarchy skip `Build` and assemble one in a batch of their own, reusing the
// fixture's pointers.
class CountingOpenBehaviour : public Corvane::UI::Screens::OpenScreenBehaviour {
public:
    int updates = 0;

protected:
    void OnUpdate(float) override { ++updates; }

private:
    static const Reflect::Registrar _registration;
};
const Reflect::Registrar CountingOpenBehaviour::_registration =
    Reflect::Class<CountingOpenBehaviour>("ScreenTests::CountingOpenBehaviour")
        .Base<Corvane::UI::Screens::OpenScreenBehaviour>();

// Pointers are filled by `Build` or by the test itself and stay null until then, so `Obj()` must
// not be called before `screen` is set. They do not own what they point to.
class GameScreenTest : public ScreenTest {
protected:
    /// Canvas / Screen / Content, the content carrying a recording listener; woken together like a scene.
    void Build(bool closeOnStart = true, bool blockRaycasts = true, bool screenActive = true) {
        // The batch ends with the function, after the fields are written and the active flag is
        // set. Without it the screen could wake inside `MakeScreen` and act on its default
        // settings instead of the arguments.
        Engine::WakeBatch batch;
        canvas = MakeCanvas();
        // Made before the screen so that the screen starts at sibling index 1 with "Other" at 0.
        // The tests read these indices to see whether opening and closing reorder the two.
        other = MakeStretched("Other", canvas);
        screen = MakeScreen("Screen", canvas);
        SetField(screen, "_closeOnStart", closeOnStart);
        SetField(screen, "_blockRaycastsWhenClosed", blockRaycasts);
        listener = MakeStretched("Content", screen->GetSceneObject())->AddComponent<RecordingListener>();
        // With `screenActive` false the object is already inactive when the batch ends, so the
        // screen does not wake and its state stays unset until a test opens or closes it.
        screen->GetSceneObject()->SetActive(screenActive);
    }
    Engine::SceneObject* Obj() const { return screen->GetSceneObject(); }
    // Looks at direct children only and returns the first with that name, or null when there is
    // none. A match deeper in the tree is not found.
    Engine::SceneObject* FindChild(Engine::SceneObject* parent, const std::string& name) const {
        for (Engine::Transform* child : parent->GetTransform()->Children())
            if (child->GetSceneObject()->GetName() == name)
                return child->GetSceneObject();
        return nullptr;
    }

    Engine::SceneObject* canvas = nullptr;
    Engine::SceneObject* other = nullptr;
    GameScreen* screen = nullptr;
    RecordingListener* listener = nullptr;
};

/// Destroys a target (itself, or another listener) at once from inside one of its notifications.
class DestroyingListener : public RecordingListener {
public:
    // The base call comes first so that "opened" is in this listener's trace before the target is
    // destroyed. The target may be a listener the screen has collected but not yet reached in the
    // same round of notifications.
    void OnOpened(GameScreen* gameScreen) override {
        RecordingListener::OnOpened(gameScreen);
        if (destroyOnOpened)
            Engine::Object::DestroyImmediate(destroyOnOpened);
    }
    void OnUpdate(GameScreen* gameScreen, float deltaTime) override {
        RecordingListener::OnUpdate(gameScreen, deltaTime);
        // Has to be the last statement: once this object is destroyed its members may no longer be
        // touched.
        if (destroySelfOnUpdate)
            Engine::Object::DestroyImmediate(this);
    }

    Engine::Object* destroyOnOpened = nullptr;
    bool destroySelfOnUpdate = false;

private:
    static const Reflect::Registrar _registration;
};
const Reflect::Registrar DestroyingListener::_registration =
    Reflect::Class<DestroyingListener>("ScreenTests::DestroyingListener").Base<RecordingListener>();

// Covers two removals during iteration: a later listener destroyed while "opened" is being sent
// out, and a listener destroying itself during its own update.
TEST_F(GameScreenTest, AListenerDestroyedWhileTheScreenNotifiesIsNotCalledAgain) {
    Build(true, true, false); // not woken yet: the listeners are collected when it first opens
    // Collected in order: the destroying listener, then the recording one it destroys.
    Engine::SceneObject* extra = MakeStretched("Extra", Obj());
    auto* destroyer = extra->AddComponent<DestroyingListener>();
    auto* victim = extra->AddComponent<RecordingListener>();
    destroyer->destroyOnOpened = victim;
    destroyer->destroySelfOnUpdate = true;
    screen->Open();
    // Read before the first `Step`, because the destroyer removes itself in its first update and
    // its trace goes with it. `victim` is already gone here and is not looked at again. The two
    // "closed" entries come from the first wake, which `Open` causes and which snaps the screen
    // shut before it opens.
    EXPECT_EQ(destroyer->trace.Entries(), (Strings{"closed", "closedImmediately", "opened"}));
    EXPECT_EQ(listener->trace.Entries(), (Strings{"closed", "closedImmediately", "opened"}))
        << "the listeners before it are notified";
    Step();
    EXPECT_EQ(listener->updates, 1);
    Step();
    EXPECT_EQ(listener->updates, 2) << "the screen goes on with the listeners left";
    EXPECT_TRUE(Obj()->ActiveSelf());
}

// The wake at the end of `Build` has already closed the screen, so both close notifications are in
// the trace before the test makes a call of its own.
TEST_F(GameScreenTest, CloseOnStartSnapsListenersClosedAndDeactivatesThenOpenRaisesOnce) {
    Build();
    EXPECT_FALSE(Obj()->ActiveSelf());
    EXPECT_FALSE(screen->IsOpened());
    EXPECT_EQ(listener->trace.Entries(), (Strings{"closed", "closedImmediately"}));

    int opened = 0;
    screen->Opened().Subscribe([&](Reflect::Object* sender, const Corvane::UI::Screens::EventArgs&) {
        EXPECT_EQ(sender, screen);
        ++opened;
    });
    screen->Open();
    // The second call finds the screen open and must do nothing: the event count stays at 1 and
    // the trace gains a single "opened".
    screen->Open();
    EXPECT_TRUE(Obj()->ActiveSelf());
    EXPECT_TRUE(screen->IsOpened());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(listener->trace.Entries(), (Strings{"closed", "closedImmediately", "opened"}));
    // Drawn above its siblings.
    EXPECT_EQ(Obj()->GetTransform()->GetSiblingIndex(), 1);
}

// A close from the unset state differs from close-on-start: listeners hear "closed" without
// "closedImmediately", and a repeated `Close` is ignored.
TEST_F(GameScreenTest, CloseOnAnUnsetScreenNotifiesOnceAndTheObjectGoesInTheNextFrame) {
    Build(true, true, false); // never activated: the state is unset
    int closed = 0;
    screen->Closed().Subscribe([&](Reflect::Object*, const Corvane::UI::Screens::EventArgs&) { ++closed; });
    screen->Close();
    screen->Close();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(listener->trace.Entries(), (Strings{"closed"}));
    // Closing moves the screen behind its siblings, from index 1 to 0, the reverse of what opening
    // does.
    EXPECT_EQ(Obj()->GetTransform()->GetSiblingIndex(), 0);

    // Opened and closed again: with nothing awaited the first frame after the close deactivates it.
    screen->Open();
    Step();
    screen->Close();
    // Even with nothing to wait for, `Close` leaves the object active; the decision is taken in
    // the next frame.
    EXPECT_TRUE(Obj()->ActiveSelf());
    Step();
    EXPECT_FALSE(Obj()->ActiveSelf());
}

TEST_F(GameScreenTest, ObjectStaysActiveUntilTheFirstFrameNothingAwaits) {
    Build();
    screen->Open();
    Step();
    // `OnClosed` copies this into `framesLeft`, so it must be set before `Close`. Each update then
    // lowers it by one: 2 after the first step, 1 after the second, 0 after the third. The screen
    // asks after updating, so the third step already deactivates the object, which gives true,
    // true, false, false.
    listener->awaitFramesAfterClose = 3;
    screen->Close();
    EXPECT_FALSE(screen->IsOpened());
    std::vector<bool> active;
    for (int i = 0; i < 4; ++i) {
        Step();
        active.push_back(Obj()->ActiveSelf());
    }
    EXPECT_EQ(active, (std::vector<bool>{true, true, false, false}));
}

// The longer wait decides in either order. A screen that asked only its first listener would pass
// {3, 1} but switch off after one step in {1, 3}; one that asked only the last would fail the
// other way round.
TEST_F(GameScreenTest, ClosingWaitsForEveryAwaitedListenerWhicheverFinishesLast) {
    struct Case {
        int firstFrames;
        int secondFrames;
    };
    for (const Case& c : {Case{3, 1}, Case{1, 3}}) {
        SCOPED_TRACE(std::to_string(c.firstFrames) + " then " + std::to_string(c.secondFrames));
        // Starts each case on an empty engine. Objects of the previous case are gone, so `canvas`
        // and `screen` are assigned anew below.
        Engine::Runtime::Reset();
        RecordingListener* first = nullptr;
        RecordingListener* second = nullptr;
        {
            Engine::WakeBatch batch;
            canvas = MakeCanvas();
            screen = MakeScreen("Screen", canvas);
            first = MakeStretched("First", Obj())->AddComponent<RecordingListener>();
            second = MakeStretched("Second", Obj())->AddComponent<RecordingListener>();
        }
        screen->Open();
        Step();
        first->awaitFramesAfterClose = c.firstFrames;
        second->awaitFramesAfterClose = c.secondFrames;
        screen->Close();
        std::vector<bool> active;
        for (int i = 0; i < 4; ++i) {
            Step();
            active.push_back(Obj()->ActiveSelf());
        }
        EXPECT_EQ(active, (std::vector<bool>{true, true, false, false}));
    }
}

// No `Step` comes before the pause, so the three updates counted are exactly the three paused
// frames. Each must carry the full 0.1 seconds although the time scale is 0; otherwise a closing
// screen could never finish during a pause.
TEST_F(GameScreenTest, ListenersRunOnUnscaledTimeWhileTheGameIsPaused) {
    Build();
    screen->Open();
    Engine::Time::SetTimeScale(0.0f);
    Step(3, 0.1f);
    EXPECT_EQ(listener->updates, 3);
    EXPECT_FLOAT_EQ(listener->lastDelta, 0.1f);
}

TEST_F(GameScreenTest, WithoutCloseOnStartOpeningANeverActivatedScreenOpensIt) {
    Build(false, true, false);
    screen->Open();
    EXPECT_TRUE(Obj()->ActiveSelf());
    EXPECT_TRUE(screen->IsOpened());
    EXPECT_EQ(listener->trace.Entries(), (Strings{"opened"}));
}

// A screen that starts out open has made no transition, so its listeners hear nothing.
TEST_F(GameScreenTest, WithoutCloseOnStartAnActiveScreenWakesOpen) {
    Build(false);
    EXPECT_TRUE(screen->IsOpened());
    EXPECT_TRUE(listener->trace.Entries().empty());
}

TEST_F(GameScreenTest, BlockerTakesThePointerOnlyWhileTheScreenCloses) {
    Build();
    // The blocker is not built by the fixture; the screen makes it as a child of its own when it
    // wakes. It sits at index 1, after "Content" at 0.
    Engine::SceneObject* blockerObj = FindChild(Obj(), "Raycast Blocker");
    ASSERT_NE(blockerObj, nullptr);
    auto* image = blockerObj->GetComponent<Engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetColor(), Engine::Color(0, 0, 0, 0));
    EXPECT_EQ(Rt(blockerObj)->AnchorMin(), Engine::Vector2(0, 0));
    EXPECT_EQ(Rt(blockerObj)->AnchorMax(), Engine::Vector2(1, 1));
    EXPECT_EQ(Rt(blockerObj)->SizeDelta(), Engine::Vector2(0, 0));
    // Above the screen's other children.
    EXPECT_EQ(blockerObj->GetTransform()->GetSiblingIndex(), 1);

    screen->Open();
    EXPECT_FALSE(image->GetRaycastTarget());
    // Keeps the screen in its closing phase. No `Step` follows, so the object is still active when
    // the raycast is made and the transparent image is what the pointer hits.
    listener->awaitFramesAfterClose = 5;
    screen->Close();
    EXPECT_TRUE(image->GetRaycastTarget());
    EXPECT_EQ(Engine::EventSystem::Raycast({540, 960}), blockerObj);

    // A second round must reuse the blocker and not add another one.
    screen->Open();
    screen->Close();
    std::vector<RaycastBlocker*> blockers;
    Obj()->GetComponentsInChildren(blockers, true);
    EXPECT_EQ(blockers.size(), 1u);
}

TEST_F(GameScreenTest, NoBlockerIsMadeWhenBlockingIsOff) {
    Build(true, false);
    screen->Open();
    screen->Close();
    Step(2);
    std::vector<RaycastBlocker*> blockers;
    // Searches from the canvas, so a blocker placed outside the screen would be noticed too.
    canvas->GetComponentsInChildren(blockers, true);
    EXPECT_TRUE(blockers.empty());
    EXPECT_EQ(FindChild(Obj(), "Raycast Blocker"), nullptr);
}

TEST_F(GameScreenTest, NestedScreenOpensAndClosesWithItsParentWhichWaitsForIt) {
    GameScreen* nested = nullptr;
    RecordingListener* inner = nullptr;
    RecordingListener* beside = nullptr;
    {
        Engine::WakeBatch batch;
        canvas = MakeCanvas();
        screen = MakeScreen("Screen", canvas);
        beside = screen->GetSceneObject()->AddComponent<RecordingListener>();
        nested = MakeScreen("Nested", screen->GetSceneObject());
        inner = MakeStretched("Inner", nested->GetSceneObject())->AddComponent<RecordingListener>();
    }
    screen->Open();
    EXPECT_TRUE(nested->IsOpened());
    EXPECT_TRUE(nested->GetSceneObject()->ActiveSelf());
    // The nested screen's first wake, caused by the parent's opening, snaps it closed before it opens.
    EXPECT_EQ(inner->trace.Entries(), (Strings{"closed", "closedImmediately", "closedImmediately", "opened"}));
    // The nested screen's listeners are its own, not its parent's.
    EXPECT_EQ(beside->trace.Entries(), (Strings{"closed", "closedImmediately", "opened"}));

    Step();
    inner->awaitFramesAfterClose = 3;
    screen->Close();
    EXPECT_FALSE(nested->IsOpened());
    // The final state cannot show which object went first, so the order is sampled after each
    // frame and any frame with the parent off and the nested screen still on is remembered.
    bool parentWentFirst = false;
    // Six frames leave room for the three awaited ones and for the parent, which may finish later
    // than the nested screen.
    for (int i = 0; i < 6; ++i) {
        Step();
        parentWentFirst |= !Obj()->ActiveSelf() && nested->GetSceneObject()->ActiveSelf();
    }
    EXPECT_FALSE(parentWentFirst);
    // Driven by the nested screen alone: one notification each and one update per frame it was active.
    EXPECT_EQ(inner->trace.Entries(),
              (Strings{"closed", "closedImmediately", "closedImmediately", "opened", "closed"}));
    // One update from the open frame and three while closing, 1 + 3 = 4. More would mean that the
    // parent updates this listener as well, or that updates go on after the nested screen is off.
    EXPECT_EQ(inner->updates, 4);
    EXPECT_FALSE(nested->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(Obj()->ActiveSelf());
}

TEST_F(GameScreenTest, OpenScreenBehaviourRunsOnlyWhileItsScreenIsOpen) {
    CountingOpenBehaviour* behaviour = nullptr;
    {
        Engine::WakeBatch batch;
        canvas = MakeCanvas();
        screen = MakeScreen("Screen", canvas);
        behaviour = screen->GetSceneObject()->AddComponent<CountingOpenBehaviour>();
        listener = screen->GetSceneObject()->AddComponent<RecordingListener>();
    }
    screen->Open();
    Step(2);
    // The listener holds the closing screen active for a while. Without it the object would go in
    // the first frame, and the count could stay at 2 merely because nothing was running.
    listener->awaitFramesAfterClose = 3;
    screen->Close();
    Step(3);
    EXPECT_EQ(behaviour->updates, 2);
    // The behaviour does not ask to be awaited, so it does not delay the closing.
    EXPECT_FALSE(behaviour->ShouldBeAwaited());
}

TEST_F(GameScreenTest, ButtonsOpenAndCloseTheirScreensWhileEnabled) {
    Build();
    // Placed under "Other" because the screen is inactive at this point and a button inside it
    // would be inactive too.
    Engine::SceneObject* openObj = MakeCentred("OpenButton", other, {100, 100});
    auto* openButton = openObj->AddComponent<Plugins::Corvane::UI::Utils::OpenScreenButton>();
    // `SetField` writes through a raw address, so the value must have the field's exact type; a
    // plain `GameScreen*` would not do in place of the `Ref`.
    SetField(openButton, "_gameScreen", Engine::Ref<GameScreen>(screen));
    ASSERT_NE(openObj->GetComponent<Engine::Button>(), nullptr);

    openObj->GetComponent<Engine::Button>()->Press();
    EXPECT_TRUE(screen->IsOpened());

    // No field names the screen to close here; the button sits below "Content", inside that
    // screen.
    Engine::SceneObject* closeObj = MakeCentred("CloseButton", listener->GetSceneObject(), {100, 100});
    closeObj->AddComponent<Engine::Button>();
    auto* closeButton = closeObj->AddComponent<Plugins::Corvane::UI::Utils::CloseScreenButton>();
    closeButton->SetEnabled(false);
    closeObj->GetComponent<Engine::Button>()->Press();
    EXPECT_TRUE(screen->IsOpened());
    closeButton->SetEnabled(true);
    closeObj->GetComponent<Engine::Button>()->Press();
    EXPECT_FALSE(screen->IsOpened());
}

} // namespace
} // namespace ScreenTests
