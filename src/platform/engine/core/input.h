// Keyboard and pointer state for the frame; drivers (the desktop window, scripted input) feed it.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/math/vector2.h"

namespace Engine {

// clang-format off
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Return, Escape, Backspace, Tab, LeftShift, RightShift, LeftControl, RightControl,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Count
};
// clang-format on

class Input {
public:
    /// Held this frame.
    static bool GetKey(KeyCode key);
    /// Went down since the previous frame.
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    /// Pointer (mouse button 0 or the first touch), screen pixels from the bottom-left.
    static bool GetPointer();
    static bool GetPointerDown();
    static bool GetPointerUp();
    static Vector2 PointerPosition();

    /// The text typed since the previous frame, in UTF-8: '\b' for each backspace, '\n' for each Enter.
    static const std::string& InputString();

    /// Driver side: the state the next frame will see.
    static void SetKey(KeyCode key, bool pressed);
    static void SetPointer(bool pressed, Vector2 position);
    static void SetPointerPosition(Vector2 position);
    /// Typed text for the next frame's `InputString`, added to what was typed since the last frame.
    static void AddInputString(std::string_view text);

private:
    friend class Runtime;
    static void BeginFrame();
    static void Reset();
};

} // namespace Engine
