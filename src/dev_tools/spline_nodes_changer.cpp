// Lifting flat spline nodes.
#include "dev_tools/spline_nodes_changer.h"

#include "platform/engine/core/debug.h"
#include "platform/engine/core/scene_object.h"
#include "platform/spline/spline_path.h"

namespace Core {

// Walks the nodes of the spline on the same object and raises those lying at height 0. The name
// ApplyChanges is registered for the wrapper Apply, which drops the count.
const Reflect::Registrar SplineNodesChanger::_registration =
    Reflect::Class<SplineNodesChanger>("Core::SplineNodesChanger")
        .Base<Engine::Behaviour>()
        .Method("ApplyChanges", &SplineNodesChanger::Apply)
        .Field("_updateValueY", &SplineNodesChanger::_updateValueY);

int SplineNodesChanger::ApplyChanges() {
    auto* spline = GetComponent<Spline::SplinePath>();
    if (!spline) {
        Engine::Debug::LogError("SplineNodesChanger: " + GetSceneObject()->Path() + " has no spline");
        return 0;
    }
    int changed = 0;
    for (int i = 0; i < spline->NodeCount(); ++i) {
        // This is a copy, so a change reaches the spline only through SetNode.
        Spline::Node node = spline->GetNode(i);
        // Nodes raised to a height other than 0 no longer match, so a second run skips them.
        if (node.position.y != 0.0f || node.direction.y != 0.0f)
            continue;
        node.position.y = _updateValueY;
        node.direction.y = _updateValueY;
        spline->SetNode(i, node);
        ++changed;
    }
    return changed;
}

} // namespace Core
