// The flying coin.
#include "progression/coins/coin.h"

#include <string>

namespace Core::Coins {

// Writes the carried Value into the balance text at the moment the coin is destroyed, so the
// displayed number changes as coins vanish.
const Reflect::Registrar Coin::_registration = Reflect::Class<Coin>("Core::Coins::Coin")
                                                   .Base<Engine::Behaviour>()
                                                   .Field("changeValue", &Coin::changeValue)
                                                   .Field("Value", &Coin::Value)
                                                   .Field("GlobalText", &Coin::GlobalText);

void Coin::OnDestroy() {
    // With changeValue off the coin is mere decoration and its Value is ignored.
    if (changeValue && GlobalText)
        GlobalText->SetText(std::to_string(Value));
}

} // namespace Core::Coins
