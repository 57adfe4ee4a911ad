// The damage upgrade level model.
#include "upgrade_levels/damage_modification_level_model.h"

namespace Core::Upgrades {

const Reflect::Registrar DamageModificationLevelModel::_registration =
    Reflect::Class<DamageModificationLevelModel>("Core::Upgrades::DamageModificationLevelModel")
        .Base<ModificationLevelModel>();

} // namespace Core::Upgrades
