// GizmosHelper: arrows and text labels drawn with the gizmo calls.
#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/math/color.h"
#include "platform/engine/math/vector3.h"

namespace Corvane::FSA::EditorUtils {

class GizmosHelper {
public:
    /// A line from → to in the current gizmo colour and a head at from + (to − from) × ratio (ratio clamped to
    /// 0..1): two segments of segmentsLength along the reversed direction, turned by ±angle degrees about z.
    static void DrawArrow(Engine::Vector3 from, Engine::Vector3 to, float segmentsLength, float angle,
                          float arrowPointRatio);
    /// Text labels are not drawn by gizmo drawers; this draws nothing.
    static void DrawText(Engine::Vector3 position, std::string_view text, std::optional<Engine::Color> color = {},
                         int fontSize = 0, float yOffset = 0.0f);
};

} // namespace Corvane::FSA::EditorUtils
