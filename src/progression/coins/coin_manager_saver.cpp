// The stored coin balance.
#include "progression/coins/coin_manager_saver.h"

#include "platform/engine/settings/settings.h"

namespace Core::Coins {
namespace {
// A damaged store never hands out a negative or overflowing balance.
const Engine::Settings::Range coinsRange{CoinManagerSaver::Key, 0, CoinManagerSaver::MaxCoins};
} // namespace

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
