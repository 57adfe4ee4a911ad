// The desktop game's keys: steering as a held sideways drag, play and battle taps, pause, quit and the developer's
// keys (only with `--dev`).
#pragma once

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

private:
    Core::Player::Motion::MovementData* Steering();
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
    Engine::Ref<Core::Player::Motion::MovementData> _movement;
};

} // namespace App
