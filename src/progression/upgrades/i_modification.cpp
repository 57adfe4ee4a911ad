// The upgradable characteristic interface.
#include "progression/upgrades/i_modification.h"

namespace Core::Upgrades {

const Reflect::Registrar IModification::_registration = Reflect::Class<IModification>("Core::Upgrades::IModification");

} // namespace Core::Upgrades
