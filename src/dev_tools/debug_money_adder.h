// The developer button that adds coins.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "progression/coins/coin_manager.h"

namespace Core::UI::ContextDebug {

class DebugMoneyAdder final : public Engine::Behaviour {
public:
    static constexpr int Value = 10;

    void Construct(Coins::CoinManager* coinManager);
    /// Adds `Value` coins and updates the coin view.
    void OnClick();

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Coins::CoinManager> _coinManager;
};

} // namespace Core::UI::ContextDebug
