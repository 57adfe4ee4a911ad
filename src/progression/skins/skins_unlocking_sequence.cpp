// The skin list asset and its entries.
#include "progression/skins/skins_unlocking_sequence.h"

namespace Core::Skins {

// Holds the skin list and makes its entries readable by name through the registered fields. Other
// code reaches a skin by its position, through Find or the whole list.
const Reflect::Registrar UnlockingSkin::_registration = Reflect::Class<UnlockingSkin>("Core::Skins::UnlockingSkin")
                                                            .Field("_instance", &UnlockingSkin::_instance)
                                                            .Field("_icon", &UnlockingSkin::_icon)
                                                            .Field("_questionMark", &UnlockingSkin::_questionMark)
                                                            .Field("_unlockingLevel", &UnlockingSkin::_unlockingLevel)
                                                            .Field("_canBuy", &UnlockingSkin::_canBuy)
                                                            .Field("_price", &UnlockingSkin::_price);

// The list is registered without the leading underscore of the member, so a lookup by name has to
// use "UnlockingSkins".
const Reflect::Registrar SkinsUnlockingSequence::_registration =
    Reflect::Class<SkinsUnlockingSequence>("Core::Skins::SkinsUnlockingSequence")
        .Base<Engine::DataAsset>()
        .Field("UnlockingSkins", &SkinsUnlockingSequence::_unlockingSkins);

// The range is checked while the index is still signed, because -1 cast to size_t would become
// huge. The pointer refers into the vector, so a later Add may invalidate it.
const UnlockingSkin* SkinsUnlockingSequence::Find(int index) const {
    if (index < 0 || index >= static_cast<int>(_unlockingSkins.size()))
        return nullptr;
    return &_unlockingSkins[static_cast<std::size_t>(index)];
}

// The new skin's index is the list size before the call: the third one added gets index 2. No
// placeholder picture is set.
void SkinsUnlockingSequence::Add(Engine::ObjectTemplate* instance, Engine::Sprite* icon, int unlockingLevel,
                                 bool canBuy, int price) {
    UnlockingSkin skin;
    skin._instance.Reset(instance);
    skin._icon.Reset(icon);
    skin._unlockingLevel = unlockingLevel;
    skin._canBuy = canBuy;
    skin._price = price;
    _unlockingSkins.push_back(std::move(skin));
}

} // namespace Core::Skins
