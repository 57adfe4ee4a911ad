// The desktop game's keys: steering as a held sideways drag, play and battle taps, pause, quit and the developer's
// keys (only with `--dev`).
#pragma once

#include "platform/engine/core/input.h"
#include "platform/engine/core/object.h"
#include "platform/engine/math/vector2.h"
#include "player/motion/movement_data.h"

namespace Desktop {
class AudioDevice;
}

namespace App {

class KeyboardControls {
public:
    explicit KeyboardControls(bool dev) : _dev(dev) {}

    /// A key of the window (SDL key code) went down or up; true when the game took it.
    bool OnKey(int sdlKey, bool down);
    /// Before each frame: a held steering key moves the steering as a drag of `ScreensPerSecond` would.
    void BeforeFrame(float deltaTime);

    bool Paused() const { return _paused; }
    void SetPaused(bool paused) { _paused = paused; }
    bool QuitRequested() const { return _quit; }
    /// The sound that M mutes and the minus and plus keys turn down and up; none while unset.
    void SetAudio(Desktop::AudioDevice* audio) { _audio = audio; }

    static constexpr float VolumeStep = 0.1f;

    /// How fast a held key steers: screen widths of drag per second.
    static constexpr float ScreensPerSecond = 1.2f;
    /// A second Esc within this many seconds of the first quits.
    static constexpr double QuitConfirmSeconds = 2.0;

    /// Where a key's tap lands: the first of the screen's middle, lower and upper thirds where the drag panel (or
    /// whatever takes the press there in the battle) is hit rather than a button.
    static Engine::Vector2 TapPoint();
    /// The SDL key code of an engine key (0 for none), for scripted keys played as the keyboard.
    static int SdlKey(Engine::KeyCode key);

private:
    Core::Player::Motion::MovementData* Steering();
    /// Presses at a screen point on the next frame and lets go on the one after (one tap at a time).
    void Tap(Engine::Vector2 at);
    /// Clicks the close button of the top-most screen that has one; false when no open screen has one.
    bool CloseTopScreen();

    bool _dev;
    Desktop::AudioDevice* _audio = nullptr;
    bool _left = false;
    bool _right = false;
    bool _steering = false;
    bool _paused = false;
    bool _quit = false;
    double _escapeAt = -1.0;
    enum class TapStage { None, Press, Release };
    TapStage _tap = TapStage::None;
    Engine::Vector2 _tapAt;
    Engine::Ref<Core::Player::Motion::MovementData> _movement;
};

} // namespace App
