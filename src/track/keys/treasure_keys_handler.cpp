// The treasure keys held.
#include "track/keys/treasure_keys_handler.h"

#include <algorithm>

#include "platform/engine/settings/settings.h"
#include "progress_store/data.h"

namespace Core::Treasure {

// Changes the stored number of treasure keys and keeps the icons in step with it. The count is
// read from the data store each time, with no copy here, and every change is saved before the
// icons are redrawn. The flag for this level lives only in this object; spending or resetting keys
// leaves it set.
const Reflect::Registrar TreasureKeysHandler::_registration =
    Reflect::Class<TreasureKeysHandler>("Core::Treasure::TreasureKeysHandler")
        .Base<Engine::Behaviour>()
        .Field("keysToOpenTreasure", &TreasureKeysHandler::keysToOpenTreasure)
        .Field("_keyIcons", &TreasureKeysHandler::_keyIcons);

void TreasureKeysHandler::Start() {
    RefreshIcons();
}

int TreasureKeysHandler::keysCount() const {
    return Zeph::Data::Data::GetTreasureKeysCount();
}

void TreasureKeysHandler::AddKey() {
    Zeph::Data::Data::SaveTreasureKeysCount(keysCount() + 1);
    Engine::Settings::Save();
    _hasKeyInThisLevel = true;
    RefreshIcons();
}

void TreasureKeysHandler::SpendKey() {
    Zeph::Data::Data::SaveTreasureKeysCount(std::max(keysCount() - 1, 0));
    Engine::Settings::Save();
    RefreshIcons();
}

void TreasureKeysHandler::ResetKeys() {
    Zeph::Data::Data::SaveTreasureKeysCount(0);
    Engine::Settings::Save();
    RefreshIcons();
}

void TreasureKeysHandler::RefreshIcons() {
    const int count = keysCount();
    // With a count of 2, icons 0 and 1 show and the others hide. A count above the number of icons
    // shows them all.
    for (std::size_t i = 0; i < _keyIcons.size(); ++i)
        if (_keyIcons[i])
            _keyIcons[i]->SetActive(static_cast<int>(i) < count);
}

} // namespace Core::Treasure
