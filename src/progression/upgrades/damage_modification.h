// The damage upgrade: the damage table of the upgrade asset and the stored damage level.
#pragma once

#include "progression/upgrades/modification.h"
#include "upgrade_levels/damage_modification_level_model.h"

namespace Core::Upgrades {

class DamageModification final : public Modification<DamageModificationLevelModel> {
protected:
    std::vector<const IHasUpgradeCost*>
    GetUpgradeSequence(const UpgradeCharacteristicAccordance& accordance) const override;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Upgrades
