// The health upgrade: the health table of the upgrade asset and the stored health level.
#pragma once

#include "progression/upgrades/modification.h"
#include "upgrade_levels/health_modification_level_model.h"

namespace Core::Upgrades {

class HealthModification final : public Modification<HealthModificationLevelModel> {
protected:
    std::vector<const IHasUpgradeCost*>
    GetUpgradeSequence(const UpgradeCharacteristicAccordance& accordance) const override;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Upgrades
