// The elements badge.
#include "progression/elements_unlocking/elements_screen_notification.h"

namespace Core::ElementsUnlocking {

// Registers the badge for reflection; Construct and _notification are inherited from the
// ScreenNotification base, and the element-specific part is the set of static functions in the
// header.
const Reflect::Registrar ElementsScreenNotification::_registration =
    Reflect::Class<ElementsScreenNotification>("Core::ElementsUnlocking::ElementsScreenNotification")
        .Base<Engine::Behaviour>()
        .Method("Construct", &ElementsScreenNotification::Construct)
        .Field("_notification", &ElementsScreenNotification::_notification);

} // namespace Core::ElementsUnlocking
