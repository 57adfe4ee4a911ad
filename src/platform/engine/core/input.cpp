// Keyboard and pointer state.
#include "platform/engine/core/input.h"

#include <array>

namespace Engine {
namespace {

// Keeps input in two stages: drivers write the `next` fields, and `BeginFrame` moves them into the
// fields that the queries read. Answers therefore stay the same between two `BeginFrame` calls,
// whatever the drivers send meanwhile. Down and up are found by comparing the current state with
// the previous one, so each lasts for one frame.
constexpr std::size_t Keys = static_cast<std::size_t>(KeyCode::Count);

struct InputState {
    std::array<bool, Keys> next{};
    std::array<bool, Keys> now{};
    std::array<bool, Keys> previous{};
    // Presses shorter than a frame still count as a press in the next frame.
    std::array<bool, Keys> pressedSince{};
    bool pointerNext = false, pointerNow = false, pointerPrevious = false, pointerPressedSince = false;
    Vector2 pointerPositionNext, pointerPosition;
    std::string typedNext, typed;
};

InputState& I() {
    static InputState s;
    return s;
}

std::size_t Index(KeyCode k) {
    return static_cast<std::size_t>(k);
}

} // namespace

bool Input::GetKey(KeyCode key) {
    return I().now[Index(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return I().now[Index(key)] && !I().previous[Index(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return !I().now[Index(key)] && I().previous[Index(key)];
}
bool Input::GetPointer() {
    return I().pointerNow;
}
bool Input::GetPointerDown() {
    return I().pointerNow && !I().pointerPrevious;
}
bool Input::GetPointerUp() {
    return !I().pointerNow && I().pointerPrevious;
}
Vector2 Input::PointerPosition() {
    return I().pointerPosition;
}

void Input::SetKey(KeyCode key, bool pressed) {
    I().next[Index(key)] = pressed;
    // A release leaves this flag set, so a short tap survives until `BeginFrame`.
    if (pressed)
        I().pressedSince[Index(key)] = true;
}

const std::string& Input::InputString() {
    return I().typed;
}

void Input::AddInputString(std::string_view text) {
    I().typedNext += text;
}

void Input::SetPointer(bool pressed, Vector2 position) {
    I().pointerNext = pressed;
    I().pointerPositionNext = position;
    if (pressed)
        I().pointerPressedSince = true;
}

void Input::SetPointerPosition(Vector2 position) {
    I().pointerPositionNext = position;
}

void Input::BeginFrame() {
    InputState& s = I();
    // Saved before `now` is overwritten, or no down or up would ever show.
    s.previous = s.now;
    // Example: a tap before frame 5 leaves `next` false and `pressedSince` true, so frame 5 sees
    // the key down; the flag is then cleared and frame 6 sees it go up. A key already down in the
    // previous frame gets no such extra frame.
    for (std::size_t i = 0; i < Keys; ++i) {
        // A key pressed and released between two frames is seen down for one frame.
        s.now[i] = s.next[i] || (s.pressedSince[i] && !s.previous[i]);
        s.pressedSince[i] = false;
    }
    s.pointerPrevious = s.pointerNow;
    s.pointerNow = s.pointerNext || (s.pointerPressedSince && !s.pointerPrevious);
    s.pointerPressedSince = false;
    s.pointerPosition = s.pointerPositionNext;
    s.typed = std::move(s.typedNext);
    // A moved-from string has unspecified contents, so it is emptied before new text is appended.
    s.typedNext.clear();
}

void Input::Reset() {
    I() = InputState{};
}

} // namespace Engine
