// The persisted element progress: the highest unlocked element the player has looked at.
#pragma once

#include <memory>

#include "platform/engine/core/event.h"
#include "platform/reflect/object.h"
#include "platform/reflect/registration.h"
#include "progression/elements_unlocking/elements_unlocking_sequence.h"

namespace Core::ElementsUnlocking {

/// Built by the bootstrap's composition root and shared through the global container.
class ElementsScreenModel final : public Reflect::Object {
public:
    static constexpr const char* LastViewedUnlockedElementIndexKey =
        "ElementsScreenModel_LastViewedUnlockedElementIndex";

    /// The sequence is an asset that outlives the model.
    explicit ElementsScreenModel(ElementsUnlockingSequence* elementsUnlockingSequence);

    ElementsUnlockingSequence* GetElementsUnlockingSequence() const { return _sequence.Get(); }

    /// -1 until an element has been looked at.
    int LastViewedUnlockedElementIndex() const;
    /// Writing the stored value does nothing; any other value is saved and raises the event.
    void SetLastViewedUnlockedElementIndex(int index);

    Engine::Event<> LastViewedUnlockedElementIndexChanged;

    /// Expires when the model is destroyed (see ModelHandle).
    std::weak_ptr<const void> Lifetime() const { return _lifetime; }

private:
    static const Reflect::Registrar _registration;

    std::shared_ptr<const int> _lifetime = std::make_shared<const int>(0);

    Engine::Ref<ElementsUnlockingSequence> _sequence;
};

} // namespace Core::ElementsUnlocking
