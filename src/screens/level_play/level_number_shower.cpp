// Registration of the play screen's level number.
#include "screens/level_play/level_number_shower.h"

namespace Core::UI::LevelPlay {

const Reflect::Registrar LevelNumberShower::_registration =
    Reflect::Class<LevelNumberShower>("Core::UI::LevelPlay::LevelNumberShower").Base<ContextLevelNumberShower>();

} // namespace Core::UI::LevelPlay
