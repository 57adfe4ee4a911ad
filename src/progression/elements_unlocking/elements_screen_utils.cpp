// Element unlocking arithmetic.
#include "progression/elements_unlocking/elements_screen_utils.h"

namespace Core::ElementsUnlocking {

bool ElementsScreenUtils::IsUnlocked(const UnlockingElement& unlockingElement,
                                     const LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant) {
    const auto* iterator = levelDeterminant ? levelDeterminant->Iterator() : nullptr;
    return iterator && unlockingElement.UnlockingLevel() < iterator->LevelNumber();
}

float ElementsScreenUtils::CalculateElementProgress(int previousUnlockingLevel, int elementUnlockingLevel, int level) {
    // Two elements authored with the same level would divide by zero: the second is then as good as reached.
    if (elementUnlockingLevel == previousUnlockingLevel)
        return 1.0f;
    return static_cast<float>(level - previousUnlockingLevel) /
           static_cast<float>(elementUnlockingLevel - previousUnlockingLevel);
}

} // namespace Core::ElementsUnlocking
