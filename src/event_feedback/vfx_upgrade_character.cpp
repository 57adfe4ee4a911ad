// The upgrade sparkles.
#include "event_feedback/vfx_upgrade_character.h"

namespace Core::Feedback {

// Registers the two concrete sparkle components directly under Behaviour, each with its own
// Construct because the template's parameter type differs between them.
const Reflect::Registrar VFXUpgradeCharacterDamage::_registration =
    Reflect::Class<VFXUpgradeCharacterDamage>("Core::Feedback::VFXUpgradeCharacterDamage")
        .Base<Engine::Behaviour>()
        .Method("Construct", &VFXUpgradeCharacterDamage::Construct);
const Reflect::Registrar VFXUpgradeCharacterHealth::_registration =
    Reflect::Class<VFXUpgradeCharacterHealth>("Core::Feedback::VFXUpgradeCharacterHealth")
        .Base<Engine::Behaviour>()
        .Method("Construct", &VFXUpgradeCharacterHealth::Construct);

} // namespace Core::Feedback
