// The developer view's gizmos as lines for the scene renderer.
#pragma once

#include <vector>

#include "automaton/editor_utils/i_gizmo_drawer.h"
#include "desktop/scene_renderer.h"

namespace App {

class GizmoLines final : public Corvane::FSA::EditorUtils::IGizmoDrawer {
public:
    /// Segments of each wire sphere's three circles.
    static constexpr int CircleSegments = 32;

    /// Forgets the last frame's lines and has every gizmo of the scene drawn again (`Gizmos::DrawScene`), through
    /// this drawer while it is the installed one.
    void Collect();
    const std::vector<Desktop::SceneRenderer::LineVertex>& Lines() const { return _lines; }

    void DrawLine(Engine::Vector3 from, Engine::Vector3 to, Engine::Color color) override;
    void DrawWireCube(Engine::Vector3 center, Engine::Vector3 size, Engine::Color color) override;
    void DrawWireSphere(Engine::Vector3 center, float radius, Engine::Color color) override;

private:
    std::vector<Desktop::SceneRenderer::LineVertex> _lines;
};

} // namespace App
