// The health upgrade button.
#include "progression/upgrades/upgrade_health_modification_button.h"

namespace Core::Upgrades {

// Makes the health button known to reflection as a separate type, with display and fields
// inherited from the base.
const Reflect::Registrar UpgradeHealthModificationButton::_registration =
    Reflect::Class<UpgradeHealthModificationButton>("Core::Upgrades::UpgradeHealthModificationButton")
        .Base<UpgradeModificationButton>();

} // namespace Core::Upgrades
