// Scenes from the build list of project.json, read from their files in resources/.
#pragma once

#include <vector>

#include "platform/engine/core/scene_manager.h"
#include "platform/engine/resources/project_settings.h"

namespace Engine {

class FileSceneSource final : public SceneSource {
public:
    explicit FileSceneSource(std::vector<SceneEntry> scenes) : _scenes(std::move(scenes)) {}
    /// The build list of the current project settings.
    FileSceneSource() : FileSceneSource(ProjectSettings::Current().Scenes()) {}

    int SceneCount() const override { return static_cast<int>(_scenes.size()); }
    std::string SceneName(int buildIndex) const override;
    /// A bad file logs its error and leaves the scene empty.
    bool Populate(int buildIndex, Scene& scene) override;

private:
    std::vector<SceneEntry> _scenes;
};

} // namespace Engine
