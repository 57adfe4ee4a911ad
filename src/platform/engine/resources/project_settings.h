// The project file resources/project.json: the scene build list, the layer names and other project settings.
//
//     {"scenes": [{"name": "Bootstrap", "path": "scenes/bootstrap.scene.json"}, ...],
//      "layers": ["Default", "TransparentFX", ...], "productName": "evorun", "frameTime": 0.016666,
//      "developerBuild": false}
#pragma once

#include <string>
#include <vector>

namespace Engine {

struct SceneEntry {
    std::string name;
    std::string path;
};

class ProjectSettings {
public:
    /// The settings read last by `LoadFromResources`; a project with only the "Default" layer before that.
    static const ProjectSettings& Current();
    /// Reads project.json under the resources root and makes it current. Throws `LoadError`.
    static const ProjectSettings& LoadFromResources(const std::string& path = "project.json");

    const std::vector<SceneEntry>& Scenes() const { return _scenes; }
    /// The layer of a name, or -1.
    int LayerIndex(const std::string& name) const;
    /// Empty for unnamed layers.
    std::string LayerName(int layer) const;
    const std::string& ProductName() const { return _productName; }
    /// Seconds per frame of the headless game.
    float FrameTime() const { return _frameTime; }
    /// The developer's tools are built into the game (see `Application::IsDeveloperBuild`).
    bool DeveloperBuild() const { return _developerBuild; }

private:
    std::vector<SceneEntry> _scenes;
    std::vector<std::string> _layers{"Default"};
    std::string _productName = "evorun";
    float _frameTime = 1.0f / 60.0f;
    bool _developerBuild = false;
};

} // namespace Engine
