// The persisted element progress.
#include "progression/elements_unlocking/elements_screen_model.h"

#include "platform/engine/settings/settings.h"

namespace Core::ElementsUnlocking {

// Keeps the index in the engine settings instead of a member, so each read goes to the store. The
// setter stores and saves before it raises the event, so a listener that reads the index back
// already gets the new value.
const Reflect::Registrar ElementsScreenModel::_registration =
    Reflect::Class<ElementsScreenModel>("Core::ElementsUnlocking::ElementsScreenModel")
        .Base<Reflect::Object>()
        .Constructor<ElementsUnlockingSequence*>();

ElementsScreenModel::ElementsScreenModel(ElementsUnlockingSequence* elementsUnlockingSequence)
    : _sequence(elementsUnlockingSequence) {}

int ElementsScreenModel::LastViewedUnlockedElementIndex() const {
    return Engine::Settings::GetInt(LastViewedUnlockedElementIndexKey, -1);
}

void ElementsScreenModel::SetLastViewedUnlockedElementIndex(int index) {
    // The elements screen writes the index for each unlocked cell on every refresh; this check
    // spares the repeated saves and events.
    if (index == LastViewedUnlockedElementIndex())
        return;
    Engine::Settings::SetInt(LastViewedUnlockedElementIndexKey, index);
    Engine::Settings::Save();
    LastViewedUnlockedElementIndexChanged.Invoke();
}

} // namespace Core::ElementsUnlocking
