// What a pointer event handler is told: where the pointer is, how far it moved, and what it pressed.
#pragma once

#include "platform/engine/math/vector2.h"

namespace Engine {

class SceneObject;

struct PointerEventData {
    /// Screen pixels, origin bottom-left.
    Vector2 position;
    /// Pixels moved since the previous event of the same kind for this press (drag: since the last drag
    /// event, the first one counting from the press position).
    Vector2 delta;
    Vector2 pressPosition;
    /// The object whose graphic was hit (may be below the handler's object).
    SceneObject* hitObject = nullptr;
    /// The object that received the pointer-down.
    SceneObject* pressObject = nullptr;
    bool dragging = false;
};

} // namespace Engine
