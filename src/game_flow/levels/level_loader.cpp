// The level loader component.
#include "game_flow/levels/level_loader.h"

#include "platform/engine/resources/instantiate.h"

namespace Core::LevelSystem::Definition::Receiver {

// Turns a sequence entry into a live level by instantiating its template. The result is handed on
// unchanged, null included, so the caller has to check it before use.
const Reflect::Registrar LevelLoader::_registration =
    Reflect::Class<LevelLoader>("Core::LevelSystem::Definition::Receiver::LevelLoader").Base<Engine::Behaviour>();

Engine::SceneObject* LevelLoader::Load(const Data::LevelsSequence::LevelContainer& levelContainer) {
    return Engine::Instantiate(levelContainer.Instance());
}

} // namespace Core::LevelSystem::Definition::Receiver
