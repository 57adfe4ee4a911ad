// Whether a skin is available: its unlocking level has been won.
#pragma once

#include "game_flow/levels/level_determinant.h"
#include "progression/skins/skins_unlocking_sequence.h"

namespace Core::Skins {

class SkinsScreenUtils {
public:
    /// Available once the loaded level's number is above the skin's unlocking level (before the level is loaded,
    /// the iterator's level number stands in for it).
    static bool IsUnlocked(const UnlockingSkin& unlockingSkin,
                           const LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant);
    /// The loaded level's number, the iterator's before the level is loaded, 0 without a level component.
    static int CurrentLevelNumber(const LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant);
};

} // namespace Core::Skins
