// The element unlocking list asset: the elements that join the game after the starting ones, by level.
#pragma once

#include <vector>

#include "elements/basic_element.h"
#include "platform/engine/resources/data_asset.h"

namespace Core::ElementsUnlocking {

using Player::Evolution::BasicElement;

class UnlockingElement {
public:
    UnlockingElement() = default;
    UnlockingElement(BasicElement* element, int unlockingLevel) : _element(element), _unlockingLevel(unlockingLevel) {}

    BasicElement* Element() const { return _element.Get(); }
    /// The element unlocks once this level has been won.
    int UnlockingLevel() const { return _unlockingLevel; }

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<BasicElement> _element;
    int _unlockingLevel = 0;
};

/// Expected in ascending unlocking level.
class ElementsUnlockingSequence final : public Engine::DataAsset {
public:
    std::vector<UnlockingElement> UnlockingElements;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::ElementsUnlocking
