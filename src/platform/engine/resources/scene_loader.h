// Building scene objects from a scene or template document, in two passes: create, then resolve references.
//
//     {"objects": [{"id": "player", "name": "Player", "tag": "Player", "layer": "Player", "active": true,
//                   "transform": {"localPosition": [0, 1, 0]},
//                   "components": [{"type": "Core::Player::Mover", "id": "mover", "enabled": true,
//                                   "fields": {"_speed": 4, "_target": {"ref": "goal"},
//                                              "_settings": {"asset": "data/mover.asset.json"}}}],
//                   "children": [...]}]}
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class SceneObject;

class SceneLoader {
public:
    /// The root objects of the document, under `parent` or as roots of the active scene. Throws `LoadError`;
    /// on failure every object it made is destroyed again. Waking is the caller's (a `WakeBatch`). Objects tagged
    /// `Application::EditorOnlyTag` are left out with their children unless the game is a developer build: nothing of
    /// them is made, and references to them are null.
    static std::vector<SceneObject*> Build(const nlohmann::json& document, const std::string& file,
                                           SceneObject* parent = nullptr);
    /// Reads `resourcePath` under the resources root and builds it.
    static std::vector<SceneObject*> LoadFile(const std::string& resourcePath, SceneObject* parent = nullptr);
};

} // namespace Engine
