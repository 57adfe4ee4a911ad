// The level position store.
#include "game_flow/levels/level_model.h"

#include "platform/engine/settings/settings.h"

namespace Core::Saves {
namespace {
// The iterator itself starts again from 0 on a position outside the sequence; the range keeps the numbers sound.
const Engine::Settings::Range positionRange{LevelModel::SpecificKey, -1000000, 1000000};
} // namespace

const Reflect::Registrar LevelModel::_registration =
    Reflect::Class<LevelModel>("Core::Saves::LevelModel").Base<Engine::Behaviour>();

void LevelModel::Save(int level) {
    Engine::Settings::SetInt(SpecificKey, level);
    Engine::Settings::Save();
}

int LevelModel::Load(int defaultNumber) const {
    return Engine::Settings::GetInt(SpecificKey, defaultNumber);
}

} // namespace Core::Saves
