// The next element to unlock.
#include "progression/elements_unlocking/new_element_disposer.h"

#include <algorithm>

#include "progression/elements_unlocking/elements_screen_utils.h"

namespace Core::ElementsUnlocking {

// Walks the ascending sequence to find the next element to unlock and remembers the levels on both
// sides of it. CalculateElementProgress reads those two levels, so GetElement has to run first.
const Reflect::Registrar NewElementDisposer::_registration =
    Reflect::Class<NewElementDisposer>("Core::ElementsUnlocking::NewElementDisposer")
        .Base<Engine::Behaviour>()
        .Field("_elementsUnlockingSequence", &NewElementDisposer::_elementsUnlockingSequence);

BasicElement* NewElementDisposer::GetElement(int level) {
    if (!_elementsUnlockingSequence)
        return nullptr;
    for (const UnlockingElement& element : _elementsUnlockingSequence->UnlockingElements) {
        // With levels 3, 6 and 9 and a win of 5, the 3 is skipped and becomes the previous level,
        // then the 6 is returned.
        if (element.UnlockingLevel() < level || element.UnlockingLevel() <= _previousUnlockingLevel) {
            _previousUnlockingLevel = std::max(element.UnlockingLevel(), 0);
            continue;
        }
        _elementUnlockingLevel = element.UnlockingLevel();
        return element.Element();
    }
    return nullptr;
}

float NewElementDisposer::CalculateElementProgress(int level) const {
    return ElementsScreenUtils::CalculateElementProgress(_previousUnlockingLevel, _elementUnlockingLevel, level);
}

} // namespace Core::ElementsUnlocking
