// Coins for a rewarded ad on a store screen.
#include "progression/flow/store_reward.h"

namespace Core {

Engine::Routine GrantStoreReward(Engine::Ref<Coins::UICoinManager> uiCoinManager,
                                 Engine::Ref<Coins::CoinManager> coinManager, int coins, std::function<void()> then) {
    if (uiCoinManager)
        uiCoinManager->AnimateVisualForStore();
    co_await Engine::WaitSeconds{StoreRewardDelay};
    if (coinManager)
        coinManager->AddAndShowUI(coins);
    if (then)
        then();
}

} // namespace Core
