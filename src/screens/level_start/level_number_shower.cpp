// Registration of the start screen's level number.
#include "screens/level_start/level_number_shower.h"

namespace Core::UI::LevelStart {

const Reflect::Registrar LevelNumberShower::_registration =
    Reflect::Class<LevelNumberShower>("Core::UI::LevelStart::LevelNumberShower").Base<ContextLevelNumberShower>();

} // namespace Core::UI::LevelStart
