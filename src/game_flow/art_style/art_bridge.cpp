// The bridge marker.
#include "game_flow/art_style/art_bridge.h"

namespace Core::LevelEnvironment {

const Reflect::Registrar ArtBridge::_registration =
    Reflect::Class<ArtBridge>("Core::LevelEnvironment::ArtBridge").Base<Engine::Behaviour>();

} // namespace Core::LevelEnvironment
