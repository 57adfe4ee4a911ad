// The art style rotation store.
#include "game_flow/art_style/level_art_style_model.h"

#include "platform/engine/settings/settings.h"

namespace Core::LevelSystem::ArtStyle {
namespace {
// -1 is "none yet".
const Engine::Settings::Range styleRanges[] = {{LevelArtStyleModel::ArtStyleSpecificKey, -1, 1000000},
                                               {LevelArtStyleModel::PreviousStyleGeneratingSpecificKey, -1, 1000000}};
} // namespace

// Reads and writes two integers in the settings store, each under its own key, and keeps no copy
// in the object. Each saver sets one value and then saves the store, so the style index and the
// level number are stored by separate calls and a caller that changes both has to call both. The
// loaders pass -1 as the default, so a key not yet written reads as "none yet", not as index 0.
const Reflect::Registrar LevelArtStyleModel::_registration =
    Reflect::Class<LevelArtStyleModel>("Core::LevelSystem::ArtStyle::LevelArtStyleModel").Base<Engine::Behaviour>();

void LevelArtStyleModel::SaveArtStyle(int index) {
    Engine::Settings::SetInt(ArtStyleSpecificKey, index);
    Engine::Settings::Save();
}

int LevelArtStyleModel::LoadArtStyleIndex() const {
    return Engine::Settings::GetInt(ArtStyleSpecificKey, -1);
}

void LevelArtStyleModel::SavePreviousStyleGenerating(int levelNumber) {
    Engine::Settings::SetInt(PreviousStyleGeneratingSpecificKey, levelNumber);
    Engine::Settings::Save();
}

int LevelArtStyleModel::LoadPreviousStyleGeneratingLevelNumber() const {
    return Engine::Settings::GetInt(PreviousStyleGeneratingSpecificKey, -1);
}

} // namespace Core::LevelSystem::ArtStyle
