// The new-element claim button.
#include "progression/elements_unlocking/new_element_claim_button.h"

namespace Core::ElementsUnlocking {

// Registers the button's reflected name and its base; clicking, hiding and showing all come from
// UI::ContextButton.
const Reflect::Registrar NewElementClaimButton::_registration =
    Reflect::Class<NewElementClaimButton>("Core::ElementsUnlocking::NewElementClaimButton").Base<UI::ContextButton>();

} // namespace Core::ElementsUnlocking
