// The parts of the game scene that levels are made for: its levels sequence and the art styles that dress them.
#pragma once

#include <vector>

namespace Engine {
class SceneObject;
}
namespace Core::Data {
class LevelArtStyle;
}
namespace Core::LevelSystem::Definition::Receiver {
class LevelsAggregator;
}

namespace App {

struct GameSceneParts {
    const Core::LevelSystem::Definition::Receiver::LevelsAggregator* levels = nullptr;
    /// The art style changer's styles in their priority order; `hasChanger` false when no object carries one.
    std::vector<const Core::Data::LevelArtStyle*> styles;
    bool hasChanger = false;

    /// Read from the root objects of a built scene (inactive objects included).
    static GameSceneParts Of(const std::vector<Engine::SceneObject*>& roots);
};

} // namespace App
