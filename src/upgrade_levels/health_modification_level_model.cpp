// The health upgrade level model.
#include "upgrade_levels/health_modification_level_model.h"

namespace Core::Upgrades {

const Reflect::Registrar HealthModificationLevelModel::_registration =
    Reflect::Class<HealthModificationLevelModel>("Core::Upgrades::HealthModificationLevelModel")
        .Base<ModificationLevelModel>();

} // namespace Core::Upgrades
