// The coin balance and the reward arithmetic: what a level pays, withdrawals, grants and the ad top-up.
#pragma once

#include <optional>

#include "game_flow/game_states/game_state_behavior.h"
#include "game_flow/levels/levels_iterator.h"
#include "platform/engine/core/behaviour.h"
#include "progression/coins/i_coin_manager_saver.h"
#include "progression/coins/ui_coin_manager.h"

namespace Core::Coins {

/// Starts before the level component (its execution order is lower), so that on Win it credits the reward of
/// the level just won before the levels iterator advances.
class CoinManager final : public Engine::Behaviour {
public:
    static constexpr int ExecutionOrderValue = -100;

    void Construct(ICoinManagerSaver* coinManagerSaver, Game::GameStateBehavior* gameStateBehavior,
                   UICoinManager* uICoinManager, LevelSystem::Definition::Receiver::LevelsIterator* levelsIterator);
    void Start() override;

    bool IsEnough(int value) const;
    /// False, and nothing changes, when the balance is below `value`.
    bool TryWithdrawAndShowUI(int value);
    /// `value` may be negative (a purchase); nothing is checked.
    void AddAndShowUI(int value);
    void Add(int value);
    /// Adds `multiplier` level rewards.
    void EarnReward(int multiplier);
    /// Tops the reward already credited at the end of the level up to `multiplier` rewards and sets the
    /// overlay's captions and count-up to match. The reward is the one credited on Win or on a loss to the boss, not
    /// the next level's: the iterator has already moved on by the time the player is offered the top-up.
    void EarnRewardAndShowUI(int multiplier);

private:
    static const Reflect::Registrar _registration;

    int GetCoins() const;
    void SetCoins(int coins);
    int CurrentReward() const;
    /// The reward credited at the end of this level, or the current level's before that.
    int CreditedReward() const;
    void CreditLevelReward();
    void ShowBalance();

    void OnLose();
    void OnWin();
    void OnFinish();
    void OnStart();

    ICoinManagerSaver* _coinManagerSaver = nullptr;
    Game::GameStateBehavior* _gameStateBehavior = nullptr;
    Engine::Ref<UICoinManager> _uiCoinManager;
    Engine::Ref<LevelSystem::Definition::Receiver::LevelsIterator> _levelsIterator;
    /// Set when the level's reward is credited; a scene holds one level, so it is never reset.
    std::optional<int> _creditedReward;
};

} // namespace Core::Coins
