// The window's keys: steering writes the drag panel's steering state as a held drag would, pause, quit.
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include "app/keyboard_controls.h"
#include "platform/engine/core/input.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "screen_framework/screens/utils/close_screen_button.h"
#include "support/engine_fixture.h"

namespace {

using Core::Player::Motion::MovementData;

// The controls are handed no reference to the movement data; the fixture only places a player in
// the scene, and the tests watch whether the keys reach it.
class KeyboardControlsTest : public TestSupport::EngineTest {
protected:
    // The base set-up has to come first, since the player is created in the engine it prepares.
    void SetUp() override {
        EngineTest::SetUp();
        movement = Engine::SceneObject::Create("Player")->AddComponent<MovementData>();
    }

    // Owned by its scene object, so the fixture never deletes it; it is set afresh for each test.
    MovementData* movement = nullptr;
};

TEST_F(KeyboardControlsTest, HeldArrowsAndLettersSteerAsADragAndLettingGoStopsIt) {
    struct Case {
        int key;
        float sign;
    };
    // Each key gets new controls, so a key held in one case cannot steer in the next.
    for (const Case& c : {Case{SDLK_RIGHT, 1.0f}, Case{SDLK_d, 1.0f}, Case{SDLK_LEFT, -1.0f}, Case{SDLK_a, -1.0f}}) {
        App::KeyboardControls keys(false);
        // The movement data is shared by all cases, so it is reset by hand. Starting from stopped
        // makes the later check prove that the key set it moving.
        movement->SetSidewaysDelta(0.0f);
        movement->IsStopped = true;
        EXPECT_TRUE(keys.OnKey(c.key, true));
        keys.BeforeFrame(0.1f);
        keys.BeforeFrame(0.1f);
        EXPECT_FALSE(movement->IsStopped);
        // Multiplying by the sign lets one comparison serve both directions: a left steer of -0.3
        // times -1 gives 0.3.
        EXPECT_GT(movement->SidewaysDelta() * c.sign, 0.1f) << c.key;
        EXPECT_GT(movement->deltaDrag * c.sign, 0.0f) << c.key;
        // Letting go is followed by one more BeforeFrame, because the steering state is written
        // there and not read back from the key event itself.
        keys.OnKey(c.key, false);
        keys.BeforeFrame(0.1f);
        EXPECT_TRUE(movement->IsStopped);
        EXPECT_EQ(movement->deltaDrag, 0.0f);
    }
    // Held long enough, the steering stops at the track's edge as a drag's does.
    App::KeyboardControls keys(false);
    keys.OnKey(SDLK_RIGHT, true);
    // 100 frames of 0.1 s hold the key for 10 s. The value must then be exactly 1, which a clamp
    // gives and a mere approach would not.
    for (int i = 0; i < 100; ++i)
        keys.BeforeFrame(0.1f);
    EXPECT_EQ(movement->SidewaysDelta(), 1.0f);
}

// The constructor's flag decides whether letters reach the game's own input. A step follows each
// press, so that the engine has run a frame before its key state is asked for.
TEST_F(KeyboardControlsTest, TheGameSeesLettersOnlyWithTheDevelopersKeys) {
    App::KeyboardControls player(false), developer(true);
    player.OnKey(SDLK_f, true);
    Step();
    EXPECT_FALSE(Engine::Input::GetKey(Engine::KeyCode::F));
    developer.OnKey(SDLK_f, true);
    Step();
    EXPECT_TRUE(Engine::Input::GetKeyDown(Engine::KeyCode::F));
    developer.OnKey(SDLK_f, false);
}

TEST_F(KeyboardControlsTest, EscapeClicksTheCloseButtonOfTheTopScreenInsteadOfQuitting) {
    Engine::SceneObject* canvas = Engine::SceneObject::CreateWith<Engine::RectTransform>("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Engine::SceneObject* close = Engine::SceneObject::CreateWith<Engine::RectTransform>("Close", canvas);
    static_cast<Engine::RectTransform*>(close->GetTransform())->SetAnchoredPosition({300, -500});
    close->AddComponent<Engine::Image>();
    // No Button is added by hand, yet one is fetched just below, so adding this component must
    // bring it along.
    close->AddComponent<Plugins::Corvane::UI::Utils::CloseScreenButton>();
    int clicks = 0;
    close->GetComponent<Engine::Button>()->onClick.Subscribe([&] { ++clicks; });

    App::KeyboardControls keys(false);
    // Pressed twice in a row, each press is a click (a press on one frame, the release on the next), never a quit.
    for (int press = 1; press <= 2; ++press) {
        keys.OnKey(SDLK_ESCAPE, true);
        keys.OnKey(SDLK_ESCAPE, false);
        // Press and release both arrive before the first frame, so the click needs frames to play
        // out; three leave room for both halves and show that no extra click follows.
        for (int frame = 0; frame < 3; ++frame) {
            keys.BeforeFrame(1.0f / 60.0f);
            Step();
        }
        EXPECT_EQ(clicks, press);
    }
    EXPECT_FALSE(keys.QuitRequested());
}

// No frame is run here, so pausing and the quit request are decided in OnKey itself. There is no
// screen with a close button either, which leaves Escape free to mean quit.
TEST_F(KeyboardControlsTest, PPausesAndResumesAndEscapeQuitsOnlyWhenPressedTwice) {
    App::KeyboardControls keys(false);
    keys.OnKey(SDLK_p, true);
    keys.OnKey(SDLK_p, false);
    EXPECT_TRUE(keys.Paused());
    keys.OnKey(SDLK_p, true);
    EXPECT_FALSE(keys.Paused());
    keys.OnKey(SDLK_ESCAPE, true);
    keys.OnKey(SDLK_ESCAPE, false);
    EXPECT_FALSE(keys.QuitRequested());
    EXPECT_TRUE(log.Contains("Press Esc again to quit"));
    keys.OnKey(SDLK_ESCAPE, true);
    EXPECT_TRUE(keys.QuitRequested());
}

} // namespace
