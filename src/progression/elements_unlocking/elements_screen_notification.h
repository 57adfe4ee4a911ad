// The badge on the elements button: an unlocked element has not been looked at on the elements screen yet.
#pragma once

#include <vector>

#include "progression/elements_unlocking/elements_screen_model.h"
#include "progression/elements_unlocking/elements_screen_utils.h"
#include "progression/flow/screen_notification.h"

namespace Core::ElementsUnlocking {

// Supplies the element-specific answers for the ScreenNotification template, which receives this
// class as its first argument and so can call these static functions without virtual dispatch.
// They take the change event, the last viewed index and the list from the model, and judge whether
// a single entry is unlocked.
class ElementsScreenNotification final : public ScreenNotification<ElementsScreenNotification, ElementsScreenModel> {
public:
    static Engine::Event<>& LastViewedChanged(ElementsScreenModel& model) {
        return model.LastViewedUnlockedElementIndexChanged;
    }
    static int LastViewedIndex(const ElementsScreenModel& model) { return model.LastViewedUnlockedElementIndex(); }
    // Null when the model has no sequence, so check before walking it; otherwise it points at the
    // asset's own vector.
    static const std::vector<UnlockingElement>* UnlockingItems(const ElementsScreenModel& model) {
        const ElementsUnlockingSequence* sequence = model.GetElementsUnlockingSequence();
        return sequence ? &sequence->UnlockingElements : nullptr;
    }
    static bool IsUnlocked(const UnlockingElement& element, const LevelDeterminant* levelDeterminant) {
        return ElementsScreenUtils::IsUnlocked(element, levelDeterminant);
    }

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::ElementsUnlocking
