// The desktop game's keys.
#include "app/keyboard_controls.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <SDL2/SDL_keycode.h>

#include "desktop/audio_device.h"
#include "desktop/window.h"
#include "platform/engine/camera/camera.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/input.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/screen/screen.h"
#include "platform/engine/ui/event_system.h"
#include "platform/engine/ui/rect_transform.h"
#include "screen_framework/screens/utils/close_screen_button.h"
#include "screens/drag/drag_catcher.h"

namespace App {
namespace {

/// The engine's key for an SDL key, for the developer's keys.
Engine::KeyCode EngineKey(int key) {
    using Engine::KeyCode;
    // SDL's letter and digit codes are their ASCII values and F1 to F12 are consecutive, so an
    // offset from the first key of a range carries over to the engine's range.
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    default:
        return KeyCode::None;
    }
}

} // namespace

// The reverse of EngineKey over the same set of keys; a key added to one belongs in the other too.
int KeyboardControls::SdlKey(Engine::KeyCode key) {
    using Engine::KeyCode;
    const auto in = [&](KeyCode first, KeyCode last) { return key >= first && key <= last; };
    const auto from = [&](KeyCode first) { return static_cast<int>(key) - static_cast<int>(first); };
    if (in(KeyCode::A, KeyCode::Z))
        return SDLK_a + from(KeyCode::A);
    if (in(KeyCode::Alpha0, KeyCode::Alpha9))
        return SDLK_0 + from(KeyCode::Alpha0);
    if (in(KeyCode::F1, KeyCode::F12))
        return SDLK_F1 + from(KeyCode::F1);
    switch (key) {
    case KeyCode::Space:
        return SDLK_SPACE;
    case KeyCode::Return:
        return SDLK_RETURN;
    case KeyCode::Escape:
        return SDLK_ESCAPE;
    case KeyCode::LeftArrow:
        return SDLK_LEFT;
    case KeyCode::RightArrow:
        return SDLK_RIGHT;
    case KeyCode::UpArrow:
        return SDLK_UP;
    case KeyCode::DownArrow:
        return SDLK_DOWN;
    default:
        return 0;
    }
}

// On a 1080 by 1920 screen the points tried are (540, 960), (540, 384) and (540, 1536).
Engine::Vector2 KeyboardControls::TapPoint() {
    const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
    const Engine::Vector2 candidates[] = {{w * 0.5f, h * 0.5f}, {w * 0.5f, h * 0.2f}, {w * 0.5f, h * 0.8f}};
    for (const Engine::Vector2& at : candidates) {
        // The raycast returns what a press there would hit, so a point covered by a button is
        // passed over in favour of the next.
        Engine::SceneObject* hit = Engine::EventSystem::Raycast(at);
        if (hit && hit->GetComponent<Core::Player::Motion::DragCatcher>())
            return at;
    }
    // With no drag panel under any of the points, the tap goes to the middle of the screen.
    return candidates[0];
}

// Closes by tapping the button's centre, so the screen goes through its normal click path over the
// next frames. True means an active button was found, even if it has no rectangle to tap.
bool KeyboardControls::CloseTopScreen() {
    // The screens a player may close carry a close button; the last in hierarchy order is drawn on top.
    std::vector<Plugins::Corvane::UI::Utils::CloseScreenButton*> buttons;
    Engine::SceneManager::FindObjectsOfType(buttons);
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
        if ((*it)->IsActiveAndEnabled()) {
            if (const auto* rt = dynamic_cast<const Engine::RectTransform*>((*it)->GetSceneObject()->GetTransform()))
                Tap(rt->ScreenRect().Center());
            return true;
        }
    return false;
}

// Keeps the object found and searches the scene again only when the reference tests false. Null
// when the scene has none.
Core::Player::Motion::MovementData* KeyboardControls::Steering() {
    if (!_movement)
        _movement = Engine::SceneManager::FindObjectOfType<Core::Player::Motion::MovementData>();
    return _movement.Get();
}

// Handled keys return true on release as well as on press, though most act only on the press.
bool KeyboardControls::OnKey(int key, bool down) {
    if (_dev) {
        // As in the editor: the game's own key checks see every key, the front-end's keys work besides.
        if (const Engine::KeyCode code = EngineKey(key); code != Engine::KeyCode::None)
            Engine::Input::SetKey(code, down);
    }
    switch (key) {
    case SDLK_LEFT:
    case SDLK_a:
        // Only the held state is stored here; BeforeFrame turns it into movement, so steering
        // follows the frame time and not the rate of key events.
        _left = down;
        return true;
    case SDLK_RIGHT:
    case SDLK_d:
        _right = down;
        return true;
    case SDLK_SPACE:
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        if (down && !_paused)
            Tap(TapPoint());
        return true;
    case SDLK_p:
        if (down) {
            _paused = !_paused;
            Engine::Debug::Log(_paused ? "Paused (P resumes)" : "Resumed");
        }
        return true;
    case SDLK_m:
        if (down && _audio) {
            _audio->SetMuted(!_audio->Muted());
            Engine::Debug::Log(_audio->Muted() ? "Sound off (M turns it on)" : "Sound on");
        }
        return true;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
    case SDLK_EQUALS:
    case SDLK_PLUS:
    case SDLK_KP_PLUS:
        if (down && _audio) {
            // The equals key counts as up because it shares a key with plus on common layouts.
            const bool up = key != SDLK_MINUS && key != SDLK_KP_MINUS;
            _audio->SetMasterVolume(_audio->MasterVolume() + (up ? VolumeStep : -VolumeStep));
            // Reads the volume back from the device, and rounds so that a value just under a whole
            // percent is not shown one lower.
            Engine::Debug::Log("Volume " + std::to_string(static_cast<int>(std::lround(_audio->MasterVolume() * 100))) +
                               "%");
        }
        return true;
    case SDLK_ESCAPE:
        // Closing a screen comes before quitting. While paused this is skipped, so Esc goes
        // straight to the quit prompt.
        if (down && !_paused && CloseTopScreen())
            return true;
        if (down) {
            const double now = Desktop::Window::Now();
            // A negative time means no earlier Esc. After one at 10.0, another at 11.5 quits,
            // while one at 12.5 is too late and starts a new wait.
            if (_escapeAt >= 0.0 && now - _escapeAt <= QuitConfirmSeconds) {
                _quit = true;
            } else {
                _escapeAt = now;
                Engine::Debug::Log("Press Esc again to quit");
            }
        }
        return true;
    default:
        return false;
    }
}

// A tap asked for while another is under way is dropped, so every press gets its release at the
// same point.
void KeyboardControls::Tap(Engine::Vector2 at) {
    if (_tap != TapStage::None)
        return;
    _tap = TapStage::Press;
    _tapAt = at;
}

// Each call moves a pending tap on by one stage, so it has to run exactly once per frame.
void KeyboardControls::BeforeFrame(float deltaTime) {
    // A key's tap presses for one frame and lets go on the next, as a click does.
    if (_tap != TapStage::None) {
        Engine::Input::SetPointer(_tap == TapStage::Press, _tapAt);
        _tap = _tap == TapStage::Press ? TapStage::Release : TapStage::None;
    }
    // Holding both directions cancels out to 0, the same as holding neither.
    const int direction = (_right ? 1 : 0) - (_left ? 1 : 0);
    // _steering lets one more frame through after the key is released, to end the drag. After that
    // the movement data is left alone, so idle keys do not overwrite a pointer's drag.
    Core::Player::Motion::MovementData* movement = (direction != 0 || _steering) ? Steering() : nullptr;
    if (!movement)
        return;
    if (direction == 0) {
        // Letting go ends the drag, as lifting the finger does.
        _steering = false;
        movement->IsStopped = true;
        movement->deltaDrag = 0.0f;
        return;
    }
    _steering = true;
    // The drag a finger moving at this speed would make this frame, in screen pixels, and what the drag panel
    // makes of it.
    const float pixels = direction * ScreensPerSecond * deltaTime * static_cast<float>(Engine::Screen::Width());
    movement->IsStopped = false;
    // The share of the screen width, used when there is no main camera; max avoids dividing by
    // zero. At 1080 pixels and 1/60 second the drag is 21.6 pixels, or 0.02 of the width.
    float viewport = pixels / std::max(1.0f, static_cast<float>(Engine::Screen::Width()));
    if (const Engine::Camera* camera = Engine::Camera::Main())
        viewport = camera->ScreenToViewportPoint({pixels, 0.0f, 0.0f}).x;
    // Added to the delta already there, so sideways movement not yet used is kept.
    movement->SetSidewaysDelta(movement->SidewaysDelta() + viewport);
    movement->deltaDrag = std::clamp(pixels * Core::Player::Motion::DragCatcher::DragRatePerPixel, -1.0f, 1.0f);
}

} // namespace App
