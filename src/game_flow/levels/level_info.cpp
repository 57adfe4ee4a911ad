// The level description component.
#include "game_flow/levels/level_info.h"

namespace Core::LevelSystem::Definition {

const Reflect::Registrar LevelInfo::ArtModule::_registration =
    Reflect::Class<ArtModule>("Core::LevelSystem::Definition::LevelInfo::ArtModule")
        .Field("WaterRenderer", &ArtModule::_waterRenderer)
        .Field("ArtRoadsSearcher", &ArtModule::_artRoadsSearcher)
        .Field("ArtBridgeSearcher", &ArtModule::_artBridgeSearcher);

// The level number is listed so that scene dumps show it; templates leave it unset.
const Reflect::Registrar LevelInfo::_registration =
    Reflect::Class<LevelInfo>("Core::LevelSystem::Definition::LevelInfo")
        .Base<Engine::Behaviour>()
        .Field("_defaultElements", &LevelInfo::_defaultElements)
        .Field("_boss", &LevelInfo::_boss)
        .Field("_artComponents", &LevelInfo::_artComponents)
        .Field("_levelNumber", &LevelInfo::_levelNumber);

} // namespace Core::LevelSystem::Definition
