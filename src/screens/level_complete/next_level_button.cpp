// The next-level button.
#include "screens/level_complete/next_level_button.h"

namespace Core::UI::LevelComplete {

// Registers the next-level button with the reflection system under its full name, with
// ContextButton as its base and no fields of its own.
const Reflect::Registrar NextLevelButton::_registration =
    Reflect::Class<NextLevelButton>("Core::UI::LevelComplete::NextLevelButton").Base<ContextButton>();

} // namespace Core::UI::LevelComplete
