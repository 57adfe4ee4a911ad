// One cell of the elements screen: unlocked, being unlocked with its progress, or locked.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/slider.h"
#include "progression/elements_unlocking/elements_unlocking_sequence.h"

namespace Core::ElementsUnlocking {

class ElementsScreenViewCell final : public Engine::Behaviour {
public:
    /// `element` is an entry of the list asset and outlives the cell.
    void Initialize(const UnlockingElement* element);
    void ShowAsUnlocked();
    void ShowAsUnlocking(float progress);
    void ShowAsLocked();

    const UnlockingElement* Element() const { return _element; }

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Image> _questionMark;
    Engine::Ref<Engine::Slider> _fill;
    const UnlockingElement* _element = nullptr;
};

} // namespace Core::ElementsUnlocking
