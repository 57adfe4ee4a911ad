// The bridges collector.
#include "game_flow/art_style/art_bridge_searcher.h"

#include "platform/engine/core/scene_object.h"

namespace Core::LevelEnvironment {

// Gathers the bridges once, on waking, for LevelArtStyleChanger to walk.
const Reflect::Registrar ArtBridgeSearcher::_registration =
    Reflect::Class<ArtBridgeSearcher>("Core::LevelEnvironment::ArtBridgeSearcher").Base<Engine::Behaviour>();

void ArtBridgeSearcher::Awake() {
    std::vector<ArtBridge*> found;
    GetComponentsInChildren(found, true);
    // Converts the raw pointers to Refs and replaces the former list rather than adding to it.
    _bridges.assign(found.begin(), found.end());
}

} // namespace Core::LevelEnvironment
