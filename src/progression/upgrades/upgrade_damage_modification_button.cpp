// The damage upgrade button.
#include "progression/upgrades/upgrade_damage_modification_button.h"

namespace Core::Upgrades {

// Registers the button under its own type name; its display code and registered fields are those
// of the base.
const Reflect::Registrar UpgradeDamageModificationButton::_registration =
    Reflect::Class<UpgradeDamageModificationButton>("Core::Upgrades::UpgradeDamageModificationButton")
        .Base<UpgradeModificationButton>();

} // namespace Core::Upgrades
