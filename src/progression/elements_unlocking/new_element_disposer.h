// The level complete screen's source of the next element to unlock and the share of the way to it.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "progression/elements_unlocking/elements_unlocking_sequence.h"

namespace Core::ElementsUnlocking {

using Player::Evolution::BasicElement;

class NewElementDisposer final : public Engine::Behaviour {
public:
    /// The first element not yet unlocked after a win of `level` (the one `level` unlocks included); null once
    /// every element is unlocked. Remembers the unlocking levels of that element and of the one before it.
    BasicElement* GetElement(int level);
    /// The share of the way from the previous element's level to the element's, 1 on the level that unlocks it.
    float CalculateElementProgress(int level) const;

    void SetSequence(ElementsUnlockingSequence* sequence) { _elementsUnlockingSequence = sequence; }

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<ElementsUnlockingSequence> _elementsUnlockingSequence;
    int _previousUnlockingLevel = 0;
    int _elementUnlockingLevel = 0;
};

} // namespace Core::ElementsUnlocking
