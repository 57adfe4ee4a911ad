// The damage upgrade button; a type of its own so that the start screen receives each button by type.
#pragma once

#include "progression/upgrades/upgrade_modification_button.h"

namespace Core::Upgrades {

class UpgradeDamageModificationButton final : public UpgradeModificationButton {
private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Upgrades
