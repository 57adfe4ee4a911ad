// The coin balance in the settings store, under "Coins".
#pragma once

#include "platform/engine/core/behaviour.h"
#include "progression/coins/i_coin_manager_saver.h"

namespace Core::Coins {

/// Nothing is cached: every read goes to the store, every write is saved at once.
class CoinManagerSaver final : public Engine::Behaviour, public ICoinManagerSaver {
public:
    static constexpr const char* Key = "Coins";
    /// The balance saturates here.
    static constexpr int MaxCoins = 1000000000;

    int GetCoins() const override;
    void SetCoins(int coins) override;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Core::Coins
