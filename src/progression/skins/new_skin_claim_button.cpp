// The new-skin claim button.
#include "progression/skins/new_skin_claim_button.h"

namespace Core::Skins {

const Reflect::Registrar NewSkinClaimButton::_registration =
    Reflect::Class<NewSkinClaimButton>("Core::Skins::NewSkinClaimButton").Base<UI::ContextButton>();

} // namespace Core::Skins
