// The skins badge.
#include "progression/skins/skins_screen_notification.h"

namespace Core::Skins {

// Registers the badge with the Construct and _notification it inherits from ScreenNotification;
// the skin-specific part is the set of static functions in the header.
const Reflect::Registrar SkinsScreenNotification::_registration =
    Reflect::Class<SkinsScreenNotification>("Core::Skins::SkinsScreenNotification")
        .Base<Engine::Behaviour>()
        .Method("Construct", &SkinsScreenNotification::Construct)
        .Field("_notification", &SkinsScreenNotification::_notification);

} // namespace Core::Skins
