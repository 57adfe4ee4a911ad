// Root object lists of scenes.
#include "platform/engine/core/scene.h"

#include <algorithm>

namespace Engine {

// Edits a scene's ordered list of root pointers, where moving a root is a removal followed by an
// insertion.
void Scene::RemoveRoot(SceneObject* obj) {
    _roots.erase(std::remove(_roots.begin(), _roots.end(), obj), _roots.end());
}

int Scene::RootIndex(const SceneObject* obj) const {
    auto it = std::find(_roots.begin(), _roots.end(), obj);
    return static_cast<int>(it - _roots.begin());
}

void Scene::MoveRoot(SceneObject* obj, int index) {
    RemoveRoot(obj);
    // Clamped after the removal, so a too-large index puts the root last.
    index = std::clamp(index, 0, static_cast<int>(_roots.size()));
    _roots.insert(_roots.begin() + index, obj);
}

} // namespace Engine
