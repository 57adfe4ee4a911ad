// The art style asset.
#include "game_flow/art_style/level_art_style.h"

namespace Core::Data {

// Registers the look of a level as one data asset, with each material and the fog colour under its
// own field name. LevelArtStyleChanger keeps a list of these assets and picks one by index. It
// then reads the materials through the getters and assigns them to the level's road, bridge and
// water renderers, while the skybox and fog colour go to the global render settings.
const Reflect::Registrar LevelArtStyle::_registration = Reflect::Class<LevelArtStyle>("Core::Data::LevelArtStyle")
                                                            .Base<Engine::DataAsset>()
                                                            .Field("_roadInside", &LevelArtStyle::_roadInside)
                                                            .Field("_roadInside15", &LevelArtStyle::_roadInside15)
                                                            .Field("_roadInside30", &LevelArtStyle::_roadInside30)
                                                            .Field("_roadBorder", &LevelArtStyle::_roadBorder)
                                                            .Field("_bridgeInside", &LevelArtStyle::_bridgeInside)
                                                            .Field("_bridgeUpAndDown", &LevelArtStyle::_bridgeUpAndDown)
                                                            .Field("_bridgeWall", &LevelArtStyle::_bridgeWall)
                                                            .Field("_skybox", &LevelArtStyle::_skybox)
                                                            .Field("_fogColor", &LevelArtStyle::_fogColor)
                                                            .Field("_water", &LevelArtStyle::_water);

} // namespace Core::Data
