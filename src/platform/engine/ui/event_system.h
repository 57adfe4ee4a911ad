// Turns the pointer state of each frame into pointer events on the UI: finds the topmost graphic under the
// pointer and sends down, up, click and drag events to the nearest handlers at or above it.
#pragma once

#include <vector>

#include "platform/engine/math/vector2.h"

namespace Engine {

class Graphic;
class SceneObject;

class EventSystem {
public:
    /// The object of the topmost raycast-target graphic under a screen point (pixels), or null. Canvases
    /// are searched from the highest sort order down, each from its last-drawn graphic back; graphics under
    /// a canvas group that does not block raycasts are passed through.
    static SceneObject* Raycast(Vector2 screenPoint);
    /// Every graphic hit, topmost first (`out` is cleared first).
    static void RaycastAll(Vector2 screenPoint, std::vector<Graphic*>& out);

    /// Pixels the pointer must move from the press before a drag begins (default 10).
    static float GetDragThreshold();
    static void SetDragThreshold(float pixels);

    /// The object that took the current press (its down handler, else its click handler), or null.
    static SceneObject* PressedObject();
    /// Whether a drag is under way.
    static bool IsDragging();

    /// One frame of pointer processing; the engine runs it in the input phase.
    static void Process();
    /// Forgets the press in progress and restores the default threshold.
    static void Reset();
};

} // namespace Engine
