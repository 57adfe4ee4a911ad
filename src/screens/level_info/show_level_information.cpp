// The level-info widgets filled from the level.
#include "screens/level_info/show_level_information.h"

namespace Core::UI {

// Reads the level from the determinant once and passes it to both widgets. The number is written
// only when a level is loaded, so otherwise the text keeps what it had, while the icon widget
// receives the null level and adds nothing.
void ShowLevelInformation(const LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant,
                          ContextLevelNumberShower* numberShower, ContextLevelDefaultElementsShower* elementsShower) {
    const LevelSystem::Definition::LevelInfo* level = levelDeterminant ? levelDeterminant->LevelInformation() : nullptr;
    if (numberShower && level)
        numberShower->Initialize(level->LevelNumber());
    if (elementsShower)
        elementsShower->ShowDefaultElements(level);
}

} // namespace Core::UI
