// Gizmos: the current gizmo colour and drawing calls, passed to the installed drawer or dropped without one.
#pragma once

#include "automaton/editor_utils/i_gizmo_drawer.h"

namespace Corvane::FSA::EditorUtils {

class Gizmos {
public:
    /// The drawer is not owned and must stay alive while installed; null uninstalls. `Runtime::Reset()`
    /// uninstalls it and sets the colour back to white.
    static void SetDrawer(IGizmoDrawer* drawer);
    static IGizmoDrawer* GetDrawer();
    /// False in headless runs (no drawer): callers may skip preparing what they would draw.
    static bool IsDrawing() { return GetDrawer() != nullptr; }

    /// The colour of the following drawing calls; white by default.
    static Engine::Color GetColor();
    static void SetColor(Engine::Color color);

    static void DrawLine(Engine::Vector3 from, Engine::Vector3 to);
    /// A line from `from` to `from + direction`.
    static void DrawRay(Engine::Vector3 from, Engine::Vector3 direction);
    static void DrawWireCube(Engine::Vector3 center, Engine::Vector3 size);
    static void DrawWireSphere(Engine::Vector3 center, float radius);

    /// Calls `OnDrawGizmos` of every enabled component of the active scene objects that draws gizmos, in
    /// hierarchy order, each with the colour set back to white; nothing without a drawer. One that throws is
    /// logged and the others still draw.
    static void DrawScene();
};

} // namespace Corvane::FSA::EditorUtils
