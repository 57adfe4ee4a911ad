// Registration of the functionality switches.
#include "game_flow/functionality/functionality_switcher.h"

namespace Core {

// Registers the component and its private flag with reflection; the flag stays false unless
// something sets it through that field.
const Reflect::Registrar FunctionalitySwitcher::_registration =
    Reflect::Class<FunctionalitySwitcher>("Core::FunctionalitySwitcher")
        .Base<Engine::Behaviour>()
        .Field("_hasSkinsFunctionality", &FunctionalitySwitcher::_hasSkinsFunctionality);

} // namespace Core
