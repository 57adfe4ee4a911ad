// GizmosHelper: the arrow's line and head segments.
#include "automaton/editor_utils/gizmos_helper.h"

#include "automaton/editor_utils/gizmos.h"
#include "platform/engine/math/mathf.h"
#include "platform/engine/math/quaternion.h"

namespace Corvane::FSA::EditorUtils {

// Builds an arrow from three gizmo lines in the current colour: the shaft and two head strokes.
// The ratio moves only the head, while the shaft always runs the full length.
void GizmosHelper::DrawArrow(Engine::Vector3 from, Engine::Vector3 to, float segmentsLength, float angle,
                             float arrowPointRatio) {
    Gizmos::DrawLine(from, to);
    Engine::Vector3 direction = to - from;
    Engine::Vector3 head = from + direction * Engine::Mathf::Clamp01(arrowPointRatio);
    Engine::Vector3 back = -direction.Normalized();
    // For an arrow along +x with length 5 and angle 30, the strokes end about 4.33 behind the head
    // and 2.5 to either side.
    Gizmos::DrawRay(head, Engine::Quaternion::Euler(0, 0, angle) * back * segmentsLength);
    Gizmos::DrawRay(head, Engine::Quaternion::Euler(0, 0, -angle) * back * segmentsLength);
}

void GizmosHelper::DrawText(Engine::Vector3, std::string_view, std::optional<Engine::Color>, int, float) {}

} // namespace Corvane::FSA::EditorUtils
