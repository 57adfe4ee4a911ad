// The stored upgrade level.
#include "upgrade_levels/modification_level_model.h"

#include "platform/engine/settings/settings.h"

namespace Core::Upgrades {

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
