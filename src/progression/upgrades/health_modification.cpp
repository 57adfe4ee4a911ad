// The health upgrade.
#include "progression/upgrades/health_modification.h"

namespace Core::Upgrades {

// Feeds the health table to the generic upgrade logic, which indexes it by shown level: a stored
// level 0 shows as 1 and is priced from entry 1.
const Reflect::Registrar HealthModification::_registration =
    Reflect::Class<HealthModification>("Core::Upgrades::HealthModification")
        .Base<Engine::Behaviour>()
        .Base<IModification>()
        .Method("Construct", &HealthModification::Construct)
        .Field("_upgradeCharacteristicAccordance", &HealthModification::_upgradeCharacteristicAccordance);

std::vector<const IHasUpgradeCost*>
HealthModification::GetUpgradeSequence(const UpgradeCharacteristicAccordance& accordance) const {
    std::vector<const IHasUpgradeCost*> sequence;
    sequence.reserve(accordance.AccordanceHealth.size());
    // The reference matters: the address of a by-value copy would dangle after each pass.
    for (const auto& entry : accordance.AccordanceHealth)
        sequence.push_back(&entry);
    return sequence;
}

} // namespace Core::Upgrades
