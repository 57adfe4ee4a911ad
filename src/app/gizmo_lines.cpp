// Gizmo lines, wire cubes and wire spheres as line vertices.
#include "app/gizmo_lines.h"

#include <cmath>

#include "automaton/editor_utils/gizmos.h"

namespace App {

// Flattens gizmos into one vertex list where each consecutive pair is a segment; cubes and spheres
// are broken down into `DrawLine` calls. The list is emptied before the scene draws, or lines
// would pile up from frame to frame.
void GizmoLines::Collect() {
    _lines.clear();
    Corvane::FSA::EditorUtils::Gizmos::DrawScene();
}

void GizmoLines::DrawLine(Engine::Vector3 from, Engine::Vector3 to, Engine::Color color) {
    _lines.push_back({from.x, from.y, from.z, color.r, color.g, color.b, color.a});
    _lines.push_back({to.x, to.y, to.z, color.r, color.g, color.b, color.a});
}

void GizmoLines::DrawWireCube(Engine::Vector3 center, Engine::Vector3 size, Engine::Color color) {
    const Engine::Vector3 h = size * 0.5f;
    // Bits 0, 1 and 2 of `i` pick the positive side on x, y and z: corner 5 (binary 101) is +x,
    // -y, +z. Starting edges only where the axis bit is clear draws each once.
    auto corner = [&](int i) {
        return center + Engine::Vector3{i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z};
    };
    // The twelve edges join the corners that differ in one axis.
    for (int i = 0; i < 8; ++i)
        for (int axis = 1; axis < 8; axis <<= 1)
            if (!(i & axis))
                DrawLine(corner(i), corner(i | axis), color);
}

void GizmoLines::DrawWireSphere(Engine::Vector3 center, float radius, Engine::Color color) {
    constexpr float Step = 2.0f * 3.14159265f / CircleSegments;
    // Planes 0, 1 and 2 are xy, xz and yz.
    auto point = [&](int plane, int k) {
        const float c = std::cos(Step * static_cast<float>(k)) * radius;
        const float s = std::sin(Step * static_cast<float>(k)) * radius;
        return center + (plane == 0   ? Engine::Vector3{c, s, 0}
                         : plane == 1 ? Engine::Vector3{c, 0, s}
                                      : Engine::Vector3{0, c, s});
    };
    // The last segment ends at `k` = 32, a full turn, which closes the circle; a sphere adds 3 *
    // 32 = 96 lines, 192 vertices.
    for (int plane = 0; plane < 3; ++plane)
        for (int k = 0; k < CircleSegments; ++k)
            DrawLine(point(plane, k), point(plane, k + 1), color);
}

} // namespace App
