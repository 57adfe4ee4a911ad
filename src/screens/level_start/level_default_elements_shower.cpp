// Registration of the start screen's element icons.
#include "screens/level_start/level_default_elements_shower.h"

namespace Core::UI::LevelStart {

const Reflect::Registrar LevelDefaultElementsShower::_registration =
    Reflect::Class<LevelDefaultElementsShower>("Core::UI::LevelStart::LevelDefaultElementsShower")
        .Base<ContextLevelDefaultElementsShower>();

} // namespace Core::UI::LevelStart
