// The road piece marker.
#include "game_flow/art_style/art_road.h"

namespace Core::LevelEnvironment {

namespace {
// Makes a road piece's angle and renderers known to reflection, the angle through named enum
// values. LevelArtStyleChanger later reads them to choose materials.
const Reflect::Registrar roadAngelRegistration =
    Reflect::Class<ArtRoad::RoadAngel>("Core::LevelEnvironment::ArtRoad::RoadAngel")
        .Value("Straight", ArtRoad::RoadAngel::Straight)
        .Value("Degree15", ArtRoad::RoadAngel::Degree15)
        .Value("Degree30", ArtRoad::RoadAngel::Degree30);
}

// `_roadAngel` relies on the enum registered above, so a new angle needs a Value entry there as
// well.
const Reflect::Registrar ArtRoad::_registration =
    Reflect::Class<ArtRoad>("Core::LevelEnvironment::ArtRoad")
        .Base<Engine::Behaviour>()
        .Field("_roadAngel", &ArtRoad::_roadAngel)
        .Field("_roadInsideRenderer", &ArtRoad::_roadInsideRenderer)
        .Field("_leftRoadBorderRenderer", &ArtRoad::_leftRoadBorderRenderer)
        .Field("_rightRoadBorderRenderer", &ArtRoad::_rightRoadBorderRenderer);

} // namespace Core::LevelEnvironment
