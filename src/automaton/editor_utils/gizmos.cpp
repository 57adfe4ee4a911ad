// Gizmos: the installed drawer and colour.
#include "automaton/editor_utils/gizmos.h"

#include <vector>

#include "automaton/editor_utils/i_draws_gizmos.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_manager.h"

namespace Corvane::FSA::EditorUtils {
namespace {

// Holds the one drawer and colour that all gizmo calls share. Shapes are passed to the drawer with
// the colour of that moment, so SetColor affects only later calls. DrawScene collects the
// behaviours, filters them by interface and enabled flag, and runs each one's OnDrawGizmos, which
// draws back through these same calls. The state is plain static data without locking, so calls
// belong on one thread.
struct GizmoState {
    IGizmoDrawer* drawer = nullptr;
    Engine::Color color = Engine::Color::White();
    bool resetHooked = false;
    /// Kept between frames so that a drawn frame allocates nothing once warm.
    std::vector<Engine::Behaviour*> behaviours;
};

GizmoState& State() {
    // Built on first use, so it is ready even for a call made during another file's static
    // initialisation.
    static GizmoState state;
    return state;
}

} // namespace

void Gizmos::SetDrawer(IGizmoDrawer* drawer) {
    GizmoState& state = State();
    // The flag is not cleared by the hook, so repeated installs, also after a reset, register it
    // just once.
    if (!state.resetHooked) {
        state.resetHooked = true;
        Engine::Runtime::AddResetHook([] {
            State().drawer = nullptr;
            State().color = Engine::Color::White();
        });
    }
    state.drawer = drawer;
}

IGizmoDrawer* Gizmos::GetDrawer() {
    return State().drawer;
}

Engine::Color Gizmos::GetColor() {
    return State().color;
}
void Gizmos::SetColor(Engine::Color color) {
    State().color = color;
}

void Gizmos::DrawLine(Engine::Vector3 from, Engine::Vector3 to) {
    // The drawer is looked up on each call, so uninstalling it midway through a scene drops the
    // remaining shapes.
    if (IGizmoDrawer* drawer = State().drawer)
        drawer->DrawLine(from, to, State().color);
}

void Gizmos::DrawRay(Engine::Vector3 from, Engine::Vector3 direction) {
    DrawLine(from, from + direction);
}

void Gizmos::DrawWireCube(Engine::Vector3 center, Engine::Vector3 size) {
    if (IGizmoDrawer* drawer = State().drawer)
        drawer->DrawWireCube(center, size, State().color);
}

void Gizmos::DrawWireSphere(Engine::Vector3 center, float radius) {
    if (IGizmoDrawer* drawer = State().drawer)
        drawer->DrawWireSphere(center, radius, State().color);
}

} // namespace Corvane::FSA::EditorUtils

namespace Corvane::FSA::EditorUtils {

void Gizmos::DrawScene() {
    GizmoState& state = State();
    if (!state.drawer)
        return;
    // Clearing keeps the vector's capacity, which is what lets later frames reuse the memory.
    state.behaviours.clear();
    Engine::SceneManager::FindObjectsOfType(state.behaviours);
    for (Engine::Behaviour* behaviour : state.behaviours) {
        // A cast across to an unrelated interface, resolved at run time; behaviours that do not
        // implement it give null.
        auto* drawing = dynamic_cast<IDrawsGizmos*>(behaviour);
        if (!drawing || !behaviour->GetEnabled())
            continue;
        // Reset before each component, so a colour left by the previous one does not carry over.
        state.color = Engine::Color::White();
        behaviour->RunCallback("OnDrawGizmos", [drawing] { drawing->OnDrawGizmos(); });
    }
    // Keeps the last component's colour from leaking into drawing calls made outside this pass.
    state.color = Engine::Color::White();
}

} // namespace Corvane::FSA::EditorUtils
