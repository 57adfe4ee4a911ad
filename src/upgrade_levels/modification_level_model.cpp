// The stored upgrade level.
#include "upgrade_levels/modification_level_model.h"

#include "platform/engine/settings/settings.h"

namespace Core::Upgrades {
namespace {
// Levels outside the table already price at its last entry; the range only keeps the arithmetic on them sound.
const Engine::Settings::Range levelRanges[] = {{"HealthModificationLevel", -1000000, 1000000},
                                               {"DamageModificationLevel", -1000000, 1000000}};
} // namespace

const Reflect::Registrar ModificationLevelModel::_registration =
    Reflect::Class<ModificationLevelModel>("Core::Upgrades::ModificationLevelModel").Base<Engine::Behaviour>();

void ModificationLevelModel::Save(int upgradeLevel) {
    Engine::Settings::SetInt(SpecificKey(), upgradeLevel);
    Engine::Settings::Save();
}

int ModificationLevelModel::Load() const {
    return Engine::Settings::GetInt(SpecificKey(), DefaultValue);
}

} // namespace Core::Upgrades
