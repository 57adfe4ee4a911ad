// The drag panel through the engine's pointer path: presses reach the play button, drags steer, and the start
// screen launches Play on the first press only.
#include <gtest/gtest.h>

#include "game_flow/game_states/game_state_behavior.h"
#include "platform/engine/camera/camera.h"
#include "platform/engine/input/input_script.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "player/motion/movement_data.h"
#include "screens/drag/drag_catcher.h"
#include "screens/level_start/level_start_screen.h"
#include "support/engine_fixture.h"

namespace ScreensTest {
namespace {

using Engine::InputScript;
using Engine::SceneObject;
namespace Motion = Core::Player::Motion;
namespace LevelStart = Core::UI::LevelStart;

// Sends scripted touches through the engine and checks how they come out: as play button clicks,
// as launches of the Play state and as steering in `MovementData`. `SetUp` builds the panel, the
// start screen and the hidden button under an inactive canvas, wires them with `Construct` and
// then wakes them together. A test queues input on `InputScript`, calls `StepUntilIdle` to let the
// frames consume it, and reads the two counters or the movement values afterwards.
class Counter final : public Engine::Behaviour {
public:
    void Count() { ++count; }
    int count = 0;

private:
    static const Reflect::Registrar _registration;
};
const Reflect::Registrar Counter::_registration =
    Reflect::Class<Counter>("ScreensTest::Counter").Base<Engine::Behaviour>();

/// The game screen's input as the game scene has it: a full-screen drag panel and the start screen with its
/// hidden play button, over a main camera.
class DragPanelTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneObject* cameraObject = SceneObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<Engine::Camera>();
        states = SceneObject::Create("States")->AddComponent<Core::Game::GameStateBehavior>();

        SceneObject* ui = SceneObject::CreateWith<Engine::RectTransform>("Canvas");
        // Kept inactive while the parts are added, so that none of them wakes before `Construct`
        // has handed over its references. Activating the canvas earlier would wake the panel and
        // the start screen unwired.
        ui->SetActive(false);
        ui->AddComponent<Engine::Canvas>();
        movement = SceneObject::Create("Movement Data", ui)->AddComponent<Motion::MovementData>();
        SceneObject* panel = SceneObject::CreateWith<Engine::RectTransform>("Drag Panel", ui);
        static_cast<Engine::RectTransform*>(panel->GetTransform())->Stretch();
        panel->AddComponent<Engine::Image>();
        auto* catcher = panel->AddComponent<Motion::DragCatcher>();
        SceneObject* screenObject = SceneObject::CreateWith<Engine::RectTransform>("Level Start Screen", ui);
        startScreen = screenObject->AddComponent<LevelStart::LevelStartScreen>();
        playButton = SceneObject::CreateWith<Engine::RectTransform>("Play Button", screenObject)
                         ->AddComponent<LevelStart::PlayButton>();
        catcher->Construct(movement, playButton);
        // Only the state machine and the play button are supplied. The paths these tests take must
        // get by with the other references null.
        startScreen->Construct(states, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, playButton, nullptr,
                               nullptr);
        ui->SetActive(true);

        clicks = SceneObject::Create("Clicks")->AddComponent<Counter>();
        playButton->OnClicked.Subscribe(clicks, &Counter::Count);
        plays = SceneObject::Create("Plays")->AddComponent<Counter>();
        // The subscription below goes to whichever state is current, so Play has to be switched to
        // first. Switching alone does not launch a state: `plays` is still 0 after this set-up.
        states->SwitchState<Core::Game::PlayGameState>();
        states->SubscribeActionToCurrentState(Core::Game::Action::Bind(plays, &Counter::Count));
        Step();
    }

    static void StepUntilIdle() {
        // The limit of 200 frames ends the loop if the script never becomes idle. One more frame
        // follows, so that the last input has been handled before a test looks at the result.
        for (int i = 0; i < 200 && !InputScript::IsIdle(); ++i)
            Step();
        Step();
    }

    Core::Game::GameStateBehavior* states = nullptr;
    Motion::MovementData* movement = nullptr;
    LevelStart::LevelStartScreen* startScreen = nullptr;
    LevelStart::PlayButton* playButton = nullptr;
    Counter* clicks = nullptr;
    Counter* plays = nullptr;
};

TEST_F(DragPanelTest, EveryPressPressesThePlayButtonOnceAndOnlyTheFirstAfterPrestartLaunchesPlay) {
    EXPECT_FALSE(playButton->GetSceneObject()->ActiveSelf()) << "the start screen hides its play button";
    // The button is inactive and cannot be hit itself; the press lands on the drag panel, which
    // passes it on.
    InputScript::Tap({540, 900});
    StepUntilIdle();
    EXPECT_EQ(clicks->count, 1);
    EXPECT_EQ(plays->count, 0) << "before Prestart the button is not armed";

    states->SwitchState<Core::Game::PrestartGameState>();
    // Launching Prestart arms the button. The next tap launches Play, and the drag and the second
    // tap must not launch it again.
    states->InvokeCurrentState();
    InputScript::Tap({540, 900});
    InputScript::Drag({100, 500}, {600, 500}, 10);
    InputScript::Tap({200, 200});
    StepUntilIdle();
    // One click from before Prestart plus tap, drag and tap: 1 + 3 = 4.
    EXPECT_EQ(clicks->count, 4) << "a drag starts with a press too";
    EXPECT_EQ(plays->count, 1);
    EXPECT_FALSE(startScreen->GetSceneObject()->ActiveSelf()) << "the start screen closed";
}

TEST_F(DragPanelTest, DraggingAcrossTheScreenSteersByItsWidthAndTheSteeringStaysAfterRelease) {
    EXPECT_TRUE(movement->IsStopped);
    InputScript::Press({100, 500});
    // From x = 100 to 640 is 540 units, half of the 1080 that make a full width, hence 0.5.
    InputScript::MoveTo({640, 500}, 10);
    StepUntilIdle();
    EXPECT_FALSE(movement->IsStopped);
    EXPECT_NEAR(movement->SidewaysDelta(), 0.5f, 1e-4f) << "half the screen width";
    EXPECT_GT(movement->deltaDrag, 0.0f);
    // Saved before the finger rests, as the reference for the decay. The script is idle but the
    // finger is still down until `Release`.
    const float rate = movement->deltaDrag;
    Step(10);
    EXPECT_LT(movement->deltaDrag, rate * 0.5f) << "the drag rate decays while the finger rests";

    InputScript::Release();
    StepUntilIdle();
    EXPECT_TRUE(movement->IsStopped);
    // Releasing clears the drag rate outright instead of letting it decay, while the position
    // reached is kept.
    EXPECT_EQ(movement->deltaDrag, 0.0f);
    EXPECT_NEAR(movement->SidewaysDelta(), 0.5f, 1e-4f);

    // Two more full widths to the right and the steering stops at the right edge.
    InputScript::Drag({0, 500}, {1080, 500}, 10);
    InputScript::Drag({0, 500}, {1080, 500}, 10);
    StepUntilIdle();
    EXPECT_EQ(movement->SidewaysDelta(), 1.0f);
    // One full width back from the edge must give 0. Had the overshoot been stored, 0.5 + 1 + 1 =
    // 2.5 less 1 would leave 1.5, and the steering would still be at the edge.
    InputScript::Drag({1075, 500}, {-5, 500}, 10);
    StepUntilIdle();
    EXPECT_NEAR(movement->SidewaysDelta(), 0.0f, 1e-4f);
}

} // namespace
} // namespace ScreensTest
