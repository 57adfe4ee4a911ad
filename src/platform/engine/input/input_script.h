// Scripted pointer and keyboard input for tests and the headless runner: steps queued now, played one
// frame at a time just before the frame reads its input state.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/core/input.h"
#include "platform/engine/math/vector2.h"

namespace Engine {

/// Every step takes at least one frame; steps run in the order queued. Positions are screen pixels.
class InputScript {
public:
    /// Pointer down at a point (held until `Release`).
    static void Press(Vector2 at);
    /// Moves the held (or hovering) pointer to `to` in equal steps over `frames` frames.
    static void MoveTo(Vector2 to, int frames);
    /// Pointer up where it is.
    static void Release();
    /// Press, then release on the next frame.
    static void Tap(Vector2 at);
    /// Press at `from`, move to `to` over `frames` frames, release there.
    static void Drag(Vector2 from, Vector2 to, int frames);
    /// Taps the centre of a UI object found by its path ("Canvas/Panel/Button") when the step comes; logs
    /// an error and taps nothing when there is no such object or it has no `RectTransform`.
    static void TapObject(std::string path);
    /// Key down for `frames` frames, then up.
    static void PressKey(KeyCode key, int frames = 1);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    /// Types text in one frame (`Input::InputString`): UTF-8, '\b' for a backspace, '\n' for Enter.
    static void Type(std::string text);
    /// Does nothing for `frames` frames.
    static void Wait(int frames);

    /// Plays the current step's next frame; the frame calls it just before the input state is updated.
    static void PlayNextFrame();

    /// Nothing left to play.
    static bool IsIdle();
    /// Steps still queued (a step of several frames counts once).
    static int PendingSteps();
    /// Drops the queued steps; the pointer and keys keep their state.
    static void Clear();

    /// Sends the script's pointer through a driver's own input path (the desktop window's mouse) in place of
    /// setting the input state directly; an empty route restores that.
    static void SetPointerRoute(std::function<void(bool pressed, Vector2 at)> route);
    /// The same for the script's keys (the desktop window's keyboard).
    static void SetKeyRoute(std::function<void(KeyCode key, bool down)> route);
};

} // namespace Engine
