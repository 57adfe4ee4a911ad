// The damage upgrade.
#include "progression/upgrades/damage_modification.h"

namespace Core::Upgrades {

// Hands the generic upgrade logic the damage table as pointers in table order, the order by which
// the base prices and caps levels.
const Reflect::Registrar DamageModification::_registration =
    Reflect::Class<DamageModification>("Core::Upgrades::DamageModification")
        .Base<Engine::Behaviour>()
        .Base<IModification>()
        .Method("Construct", &DamageModification::Construct)
        .Field("_upgradeCharacteristicAccordance", &DamageModification::_upgradeCharacteristicAccordance);

std::vector<const IHasUpgradeCost*>
DamageModification::GetUpgradeSequence(const UpgradeCharacteristicAccordance& accordance) const {
    std::vector<const IHasUpgradeCost*> sequence;
    sequence.reserve(accordance.AccordanceDamage.size());
    // Taken by reference so the pointers lead into the asset's own table, not to a loop copy; they
    // hold only while that table stays unchanged.
    for (const auto& entry : accordance.AccordanceDamage)
        sequence.push_back(&entry);
    return sequence;
}

} // namespace Core::Upgrades
