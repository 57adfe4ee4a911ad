// The art style asset.
#include "game_flow/art_style/level_art_style.h"

namespace Core::Data {

const Reflect::Registrar LevelArtStyle::_registration = Reflect::Class<LevelArtStyle>("Core::Data::LevelArtStyle")
                                                            .Base<Engine::DataAsset>()
                                                            .Field("_fogColor", &LevelArtStyle::_fogColor);

} // namespace Core::Data
