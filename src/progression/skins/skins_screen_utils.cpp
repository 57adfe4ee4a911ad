// Skin availability.
#include "progression/skins/skins_screen_utils.h"

namespace Core::Skins {

// Decides availability by comparing a skin's unlocking level with the current level number, which
// comes from the loaded level, then the iterator, then 0.
int SkinsScreenUtils::CurrentLevelNumber(const LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant) {
    if (!levelDeterminant)
        return 0;
    if (const LevelSystem::Definition::LevelInfo* info = levelDeterminant->LevelInformation())
        return info->LevelNumber();
    if (const auto* iterator = levelDeterminant->Iterator())
        return iterator->LevelNumber();
    return 0;
}

bool SkinsScreenUtils::IsUnlocked(const UnlockingSkin& unlockingSkin,
                                  const LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant) {
    // The comparison is strict: unlocking level 5 is still locked on level 5 and opens on 6.
    return unlockingSkin.UnlockingLevel() < CurrentLevelNumber(levelDeterminant);
}

} // namespace Core::Skins
