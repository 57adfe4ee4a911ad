// The coins a store screen grants for a rewarded ad: the coins fly first, the balance follows.
#pragma once

#include <functional>

#include "platform/engine/core/routine.h"
#include "progression/coins/coin_manager.h"
#include "progression/coins/ui_coin_manager.h"

namespace Core {

/// Seconds between the coin animation and the coins.
inline constexpr float StoreRewardDelay = 1.5f;

/// Runs on the caller's behaviour; `then` follows the coins (it refreshes what the new balance can buy). Either
/// coin component may be missing.
Engine::Routine GrantStoreReward(Engine::Ref<Coins::UICoinManager> uiCoinManager,
                                 Engine::Ref<Coins::CoinManager> coinManager, int coins, std::function<void()> then);

} // namespace Core
