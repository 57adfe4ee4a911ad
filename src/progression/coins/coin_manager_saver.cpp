// The stored coin balance.
#include "progression/coins/coin_manager_saver.h"

#include "platform/engine/settings/settings.h"

namespace Core::Coins {

const Reflect::Registrar CoinManagerSaver::_registration =
    Reflect::Class<CoinManagerSaver>("Core::Coins::CoinManagerSaver")
        .Base<Engine::Behaviour>()
        .Base<ICoinManagerSaver>();

int CoinManagerSaver::GetCoins() const {
    return Engine::Settings::GetInt(Key, 0);
}

void CoinManagerSaver::SetCoins(int coins) {
    Engine::Settings::SetInt(Key, coins);
    Engine::Settings::Save();
}

} // namespace Core::Coins
