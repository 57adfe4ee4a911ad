// The level proxy component.
#include "game_flow/levels/level_proxy.h"

namespace Core::LevelSystem::Definition::Sender {

// Registers the component with reflection and exposes Construct by name, so the level reference
// can be supplied through a reflected call.
const Reflect::Registrar LevelProxy::_registration =
    Reflect::Class<LevelProxy>("Core::LevelSystem::Definition::Sender::LevelProxy")
        .Base<Engine::Behaviour>()
        .Method("Construct", &LevelProxy::Construct);

} // namespace Core::LevelSystem::Definition::Sender
