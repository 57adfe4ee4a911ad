// The coins button of the developer panel.
#include "dev_tools/debug_money_adder.h"

namespace Core::UI::ContextDebug {

// Registers the component by name and, on each press, passes a fixed amount of 10 to the injected
// coin manager.
const Reflect::Registrar DebugMoneyAdder::_registration =
    Reflect::Class<DebugMoneyAdder>("Core::UI::ContextDebug::DebugMoneyAdder")
        .Base<Engine::Behaviour>()
        .Method("Construct", &DebugMoneyAdder::Construct)
        .Method("OnClick", &DebugMoneyAdder::OnClick);

void DebugMoneyAdder::Construct(Coins::CoinManager* coinManager) {
    _coinManager = coinManager;
}

void DebugMoneyAdder::OnClick() {
    // Before Construct has supplied a coin manager there is nothing to add to, and the press is
    // ignored.
    if (Coins::CoinManager* coins = _coinManager.Get())
        coins->AddAndShowUI(Value);
}

} // namespace Core::UI::ContextDebug
