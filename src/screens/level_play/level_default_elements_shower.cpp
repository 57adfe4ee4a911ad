// Registration of the play screen's element icons.
#include "screens/level_play/level_default_elements_shower.h"

namespace Core::UI::LevelPlay {

const Reflect::Registrar LevelDefaultElementsShower::_registration =
    Reflect::Class<LevelDefaultElementsShower>("Core::UI::LevelPlay::LevelDefaultElementsShower")
        .Base<ContextLevelDefaultElementsShower>();

} // namespace Core::UI::LevelPlay
