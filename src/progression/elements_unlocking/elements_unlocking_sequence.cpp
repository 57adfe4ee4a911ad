// The element unlocking list asset.
#include "progression/elements_unlocking/elements_unlocking_sequence.h"

namespace Core::ElementsUnlocking {

// Registers the unlocking list asset and its entries for reflection, each entry pairing an element
// with its unlocking level. The entry's private members are exposed under names without the
// leading underscore.
const Reflect::Registrar UnlockingElement::_registration =
    Reflect::Class<UnlockingElement>("Core::ElementsUnlocking::UnlockingElement")
        .Field("Element", &UnlockingElement::_element)
        .Field("UnlockingLevel", &UnlockingElement::_unlockingLevel);

// The order of the entries matters: the elements screen takes the entry before as the predecessor.
const Reflect::Registrar ElementsUnlockingSequence::_registration =
    Reflect::Class<ElementsUnlockingSequence>("Core::ElementsUnlocking::ElementsUnlockingSequence")
        .Base<Engine::DataAsset>()
        .Field("UnlockingElements", &ElementsUnlockingSequence::UnlockingElements);

} // namespace Core::ElementsUnlocking
