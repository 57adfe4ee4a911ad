// IGizmoDrawer: what draws editor gizmos; the desktop build may install one, headless runs have none.
#pragma once

#include "platform/engine/math/color.h"
#include "platform/engine/math/vector3.h"

namespace Corvane::FSA::EditorUtils {

/// Positions and sizes in world units.
class IGizmoDrawer {
public:
    virtual ~IGizmoDrawer() = default;

    virtual void DrawLine(Engine::Vector3 from, Engine::Vector3 to, Engine::Color color) = 0;
    virtual void DrawWireCube(Engine::Vector3 center, Engine::Vector3 size, Engine::Color color) = 0;
    virtual void DrawWireSphere(Engine::Vector3 center, float radius, Engine::Color color) = 0;

protected:
    IGizmoDrawer() = default;
    IGizmoDrawer(const IGizmoDrawer&) = default;
    IGizmoDrawer& operator=(const IGizmoDrawer&) = default;
};

} // namespace Corvane::FSA::EditorUtils
