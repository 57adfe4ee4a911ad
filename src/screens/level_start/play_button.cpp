// The play button.
#include "screens/level_start/play_button.h"

namespace Core::UI::LevelStart {

const Reflect::Registrar PlayButton::_registration =
    Reflect::Class<PlayButton>("Core::UI::LevelStart::PlayButton").Base<ContextButton>();

} // namespace Core::UI::LevelStart
