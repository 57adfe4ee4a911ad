// The scene info component.
#include "game_flow/levels/scene_info.h"

namespace Core::LevelSystem::Definition {

// Exposes the component's private button references to reflection, one single reference and one
// list, so they can be set from data.
const Reflect::Registrar SceneInfo::_registration =
    Reflect::Class<SceneInfo>("Core::LevelSystem::Definition::SceneInfo")
        .Base<Engine::Behaviour>()
        .Field("_buttonMiniGameTaps", &SceneInfo::_buttonMiniGameTaps)
        .Field("_finalGameButtons", &SceneInfo::_finalGameButtons);

} // namespace Core::LevelSystem::Definition
