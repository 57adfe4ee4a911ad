// A gizmo drawer for the tests that writes down every line, cube and sphere it is asked to draw.
#pragma once

#include <vector>

#include "automaton/editor_utils/i_gizmo_drawer.h"

namespace Corvane::FSA::Testing {

class RecordingGizmoDrawer final : public EditorUtils::IGizmoDrawer {
public:
    struct Line {
        Engine::Vector3 from, to;
        Engine::Color color;
    };
    struct Cube {
        Engine::Vector3 center, size;
        Engine::Color color;
    };
    struct Sphere {
        Engine::Vector3 center;
        float radius;
        Engine::Color color;
    };

    void DrawLine(Engine::Vector3 from, Engine::Vector3 to, Engine::Color color) override {
        lines.push_back({from, to, color});
    }
    void DrawWireCube(Engine::Vector3 center, Engine::Vector3 size, Engine::Color color) override {
        cubes.push_back({center, size, color});
    }
    void DrawWireSphere(Engine::Vector3 center, float radius, Engine::Color color) override {
        spheres.push_back({center, radius, color});
    }

    std::vector<Line> lines;
    std::vector<Cube> cubes;
    std::vector<Sphere> spheres;
};

} // namespace Corvane::FSA::Testing
