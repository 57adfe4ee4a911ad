// The level complete screen's interface.
#include "progression/flow/i_level_complete_screen.h"

namespace Core {

const Reflect::Registrar ILevelCompleteScreen::_registration =
    Reflect::Class<ILevelCompleteScreen>("Core::ILevelCompleteScreen");

} // namespace Core
