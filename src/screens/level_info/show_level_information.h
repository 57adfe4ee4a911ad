// Fills the two level-info widgets a screen carries from the loaded level.
#pragma once

#include "game_flow/levels/level_determinant.h"
#include "screens/level_info/context_level_default_elements_shower.h"
#include "screens/level_info/context_level_number_shower.h"

namespace Core::UI {

/// The level number and one icon per default element; any argument may be null (nothing loaded, no widget).
void ShowLevelInformation(const LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant,
                          ContextLevelNumberShower* numberShower, ContextLevelDefaultElementsShower* elementsShower);

} // namespace Core::UI
