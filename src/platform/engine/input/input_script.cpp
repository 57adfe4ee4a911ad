// Scripted input.
#include "platform/engine/input/input_script.h"

#include <deque>

#include "platform/engine/core/debug.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/rect_transform.h"

namespace Engine {
namespace {

// Queues input steps and plays them back one frame at a time. The queueing calls append to one
// shared state, and `PlayNextFrame` advances only the front step, dropping it once `PlayFrame`
// reports it finished. Pointer and key changes go to an installed route, or else to `Input`; typed
// text goes straight to `Input`. Taps, drags and key presses at a point or key are built from the
// simpler steps.
enum class StepKind { Press, Move, Release, TapObject, KeyDown, KeyUp, Type, Wait };

struct Step {
    StepKind kind;
    Vector2 point;
    int frames = 1;
    KeyCode key = KeyCode::None;
    /// The object to tap, or the text to type.
    std::string path;
};

struct ScriptState {
    std::deque<Step> steps;
    int frameInStep = 0;
    Vector2 moveFrom;
    bool pointerDown = false;
    Vector2 pointer;
    std::function<void(bool, Vector2)> route;
    std::function<void(KeyCode, bool)> keyRoute;
};

ScriptState& S() {
    static ScriptState s;
    return s;
}

void SetPointer(bool down, Vector2 at) {
    // Recorded whether or not a route is set, because later moves and releases start from this
    // point.
    S().pointerDown = down;
    S().pointer = at;
    if (S().route)
        S().route(down, at);
    else
        Input::SetPointer(down, at);
}

/// Plays one frame of the front step; true when the step is finished.
bool PlayFrame(Step& step) {
    ScriptState& s = S();
    switch (step.kind) {
    case StepKind::Press:
        SetPointer(true, step.point);
        return true;
    case StepKind::Release:
        SetPointer(false, s.pointer);
        return true;
    case StepKind::Move: {
        // The start is taken when the step begins to play, not when it is queued, as earlier steps
        // may still move the pointer.
        if (s.frameInStep == 0)
            s.moveFrom = s.pointer;
        // Counted before the division so that the last frame lands exactly on the target: 4 frames
        // give t = 0.25, 0.5, 0.75 and 1.
        ++s.frameInStep;
        const float t = static_cast<float>(s.frameInStep) / static_cast<float>(step.frames);
        SetPointer(s.pointerDown, Vector2::Lerp(s.moveFrom, step.point, t));
        return s.frameInStep >= step.frames;
    }
    case StepKind::TapObject: {
        // First frame: press on the object's centre; second frame: release.
        if (s.frameInStep == 0) {
            // Looked up only now, so the object may be created after the step was queued.
            SceneObject* obj = SceneManager::Find(step.path);
            auto* rt = obj ? dynamic_cast<RectTransform*>(obj->GetTransform()) : nullptr;
            if (!rt) {
                Debug::LogError("InputScript: no UI object at \"" + step.path + "\" to tap");
                // Ends the step at once: a failed tap uses one frame and sends no release.
                return true;
            }
            SetPointer(true, rt->ScreenRect().Center());
            // Sends the next call to the release below, at the point pressed here even if the
            // object has moved since.
            s.frameInStep = 1;
            return false;
        }
        SetPointer(false, s.pointer);
        return true;
    }
    case StepKind::KeyDown:
    case StepKind::KeyUp:
        if (s.keyRoute)
            s.keyRoute(step.key, step.kind == StepKind::KeyDown);
        else
            Input::SetKey(step.key, step.kind == StepKind::KeyDown);
        return true;
    case StepKind::Type:
        Input::AddInputString(step.path);
        return true;
    case StepKind::Wait:
        return ++s.frameInStep >= step.frames;
    }
    return true;
}

// A reset replaces the whole state, so the routes are dropped along with the steps.
const int resetHook = Runtime::AddResetHook([] { S() = ScriptState{}; });

void Push(Step step) {
    (void)resetHook;
    // At least one frame, so the division in a move step never has a zero divisor.
    if (step.frames < 1)
        step.frames = 1;
    S().steps.push_back(std::move(step));
}

} // namespace

void InputScript::PlayNextFrame() {
    ScriptState& s = S();
    if (s.steps.empty())
        return;
    // At most one step is played per call, even when it finishes at once, so a press and its
    // release fall on different frames.
    if (PlayFrame(s.steps.front())) {
        s.steps.pop_front();
        s.frameInStep = 0;
    }
}

void InputScript::Press(Vector2 at) {
    Push({StepKind::Press, at});
}
void InputScript::MoveTo(Vector2 to, int frames) {
    Push({StepKind::Move, to, frames});
}
void InputScript::Release() {
    Push({StepKind::Release, {}});
}

void InputScript::Tap(Vector2 at) {
    Press(at);
    Release();
}

void InputScript::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

void InputScript::TapObject(std::string path) {
    Push({StepKind::TapObject, {}, 1, KeyCode::None, std::move(path)});
}

void InputScript::PressKey(KeyCode key, int frames) {
    KeyDown(key);
    // The key-down step already fills one frame. With 3 frames the queue gets down, a wait of 2,
    // and up, which plays on the fourth.
    if (frames > 1)
        Wait(frames - 1);
    KeyUp(key);
}

void InputScript::KeyDown(KeyCode key) {
    Push({StepKind::KeyDown, {}, 1, key});
}
void InputScript::KeyUp(KeyCode key) {
    Push({StepKind::KeyUp, {}, 1, key});
}
void InputScript::Type(std::string text) {
    Push({StepKind::Type, {}, 1, KeyCode::None, std::move(text)});
}
void InputScript::Wait(int frames) {
    Push({StepKind::Wait, {}, frames});
}

bool InputScript::IsIdle() {
    return S().steps.empty();
}
int InputScript::PendingSteps() {
    return static_cast<int>(S().steps.size());
}
void InputScript::Clear() {
    S().steps.clear();
    // Without this, the next step queued after clearing a half-played one would start partway
    // through.
    S().frameInStep = 0;
}

void InputScript::SetPointerRoute(std::function<void(bool pressed, Vector2 at)> route) {
    S().route = std::move(route);
}

void InputScript::SetKeyRoute(std::function<void(KeyCode key, bool down)> route) {
    S().keyRoute = std::move(route);
}

} // namespace Engine
