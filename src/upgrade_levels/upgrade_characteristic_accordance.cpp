// The upgrade tables asset and its entries.
#include "upgrade_levels/upgrade_characteristic_accordance.h"

namespace Core::Upgrades {

// Ties the upgrade tables to the reflection layer through static registrars, which run top to
// bottom during static initialization, so the cost interface and both entry structs are registered
// before the asset that lists them.
const Reflect::Registrar IHasUpgradeCost::_registration =
    Reflect::Class<IHasUpgradeCost>("Core::Upgrades::IHasUpgradeCost");

// The entry is tied to its cost interface through Base, while each string is paired by hand with a
// member pointer; renaming the C++ member leaves the string unchanged.
const Reflect::Registrar AccordanceUpgradeHealth::_registration =
    Reflect::Class<AccordanceUpgradeHealth>("Core::Upgrades::AccordanceUpgradeHealth")
        .Base<IHasUpgradeCost>()
        .Field("BasicHealth", &AccordanceUpgradeHealth::BasicHealth)
        .Field("UpgradeCost", &AccordanceUpgradeHealth::UpgradeCost);

const Reflect::Registrar AccordanceUpgradeDamage::_registration =
    Reflect::Class<AccordanceUpgradeDamage>("Core::Upgrades::AccordanceUpgradeDamage")
        .Base<IHasUpgradeCost>()
        .Field("BasicDamage", &AccordanceUpgradeDamage::BasicDamage)
        .Field("UpgradeCost", &AccordanceUpgradeDamage::UpgradeCost);

// Both vectors hold entries by value, one table per characteristic.
const Reflect::Registrar UpgradeCharacteristicAccordance::_registration =
    Reflect::Class<UpgradeCharacteristicAccordance>("Core::Upgrades::UpgradeCharacteristicAccordance")
        .Base<Engine::DataAsset>()
        .Field("AccordanceHealth", &UpgradeCharacteristicAccordance::AccordanceHealth)
        .Field("AccordanceDamage", &UpgradeCharacteristicAccordance::AccordanceDamage);

} // namespace Core::Upgrades
