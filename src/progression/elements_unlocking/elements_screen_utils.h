// Whether an element is unlocked, and the share of the way to it.
#pragma once

#include "game_flow/levels/level_determinant.h"
#include "progression/elements_unlocking/elements_unlocking_sequence.h"

namespace Core::ElementsUnlocking {

class ElementsScreenUtils {
public:
    /// Unlocked once the iterator's level number is above the element's unlocking level.
    static bool IsUnlocked(const UnlockingElement& unlockingElement,
                           const LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant);
    /// (level - previous) / (element - previous); 1 when the two unlocking levels are equal.
    static float CalculateElementProgress(int previousUnlockingLevel, int elementUnlockingLevel, int level);
};

} // namespace Core::ElementsUnlocking
