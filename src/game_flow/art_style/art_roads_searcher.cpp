// The road pieces collector.
#include "game_flow/art_style/art_roads_searcher.h"

#include "platform/engine/core/scene_object.h"

namespace Core::LevelEnvironment {

// Gathers the road pieces once, on waking, for LevelArtStyleChanger to walk.
const Reflect::Registrar ArtRoadsSearcher::_registration =
    Reflect::Class<ArtRoadsSearcher>("Core::LevelEnvironment::ArtRoadsSearcher").Base<Engine::Behaviour>();

void ArtRoadsSearcher::Awake() {
    std::vector<ArtRoad*> found;
    GetComponentsInChildren(found, true);
    // Replaces the former list, so a piece created after this is not in it.
    _roads.assign(found.begin(), found.end());
}

} // namespace Core::LevelEnvironment
