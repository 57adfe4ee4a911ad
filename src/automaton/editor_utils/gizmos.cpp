// Gizmos: the installed drawer and colour.
#include "automaton/editor_utils/gizmos.h"

#include "platform/engine/core/runtime.h"

namespace Corvane::FSA::EditorUtils {
namespace {

struct GizmoState {
    IGizmoDrawer* drawer = nullptr;
    Engine::Color color = Engine::Color::White();
    bool resetHooked = false;
};

GizmoState& State() {
    static GizmoState state;
    return state;
}

} // namespace

void Gizmos::SetDrawer(IGizmoDrawer* drawer) {
    GizmoState& state = State();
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
