// The bridge marker.
#include "game_flow/art_style/art_bridge.h"

namespace Core::LevelEnvironment {

// Registers the three renderers that LevelArtStyleChanger repaints; it checks each one for null,
// so a bridge may leave some of them unassigned.
const Reflect::Registrar ArtBridge::_registration =
    Reflect::Class<ArtBridge>("Core::LevelEnvironment::ArtBridge")
        .Base<Engine::Behaviour>()
        .Field("_bridgeInsideRenderer", &ArtBridge::_bridgeInsideRenderer)
        .Field("_downBridgeRenderer", &ArtBridge::_downBridgeRenderer)
        .Field("_upBridgeRenderer", &ArtBridge::_upBridgeRenderer);

} // namespace Core::LevelEnvironment
