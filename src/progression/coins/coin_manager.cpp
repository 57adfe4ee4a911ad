// The coin manager.
#include "progression/coins/coin_manager.h"

#include "platform/engine/math/mathf.h"
#include "progression/coins/coin_manager_saver.h"

namespace Core::Coins {

// Keeps the coin balance through the saver, pays level rewards and passes figures to the coin
// overlay. Start hooks handlers to the game states: a win, or a loss to the boss, credits the
// reward and remembers its amount for a later top-up. Changes made through Add are limited to the
// range from 0 to MaxCoins. Construct has to run before Start, as the handlers are only hooked up
// when a game state object is present.
const Reflect::Registrar CoinManager::_registration = Reflect::Class<CoinManager>("Core::Coins::CoinManager")
                                                          .Base<Engine::Behaviour>()
                                                          .ExecutionOrder(CoinManager::ExecutionOrderValue)
                                                          .Method("Construct", &CoinManager::Construct);

void CoinManager::Construct(ICoinManagerSaver* coinManagerSaver, Game::GameStateBehavior* gameStateBehavior,
                            UICoinManager* uICoinManager,
                            LevelSystem::Definition::Receiver::LevelsIterator* levelsIterator) {
    _coinManagerSaver = coinManagerSaver;
    _gameStateBehavior = gameStateBehavior;
    _uiCoinManager = Engine::Ref<UICoinManager>(uICoinManager);
    _levelsIterator = levelsIterator;
}

void CoinManager::Start() {
    if (_gameStateBehavior) {
        using Game::Action;
        // Each subscription goes to the state that is current, so every switch must stay directly
        // before its own subscription. The last pair leaves StartGameState selected.
        _gameStateBehavior->SwitchState<Game::LoseGameState>();
        _gameStateBehavior->SubscribeActionToCurrentState(Action::Bind(this, &CoinManager::OnLose));
        _gameStateBehavior->SwitchState<Game::WinGameState>();
        _gameStateBehavior->SubscribeActionToCurrentState(Action::Bind(this, &CoinManager::OnWin));
        _gameStateBehavior->SwitchState<Game::FinishGameState>();
        _gameStateBehavior->SubscribeActionToCurrentState(Action::Bind(this, &CoinManager::OnFinish));
        _gameStateBehavior->SwitchState<Game::StartGameState>();
        _gameStateBehavior->SubscribeActionToCurrentState(Action::Bind(this, &CoinManager::OnStart));
    }
    ShowBalance();
}

bool CoinManager::IsEnough(int value) const {
    return GetCoins() >= value;
}

bool CoinManager::TryWithdrawAndShowUI(int value) {
    // The balance is read once, so the check and the subtraction use the same number: 100 minus 30
    // stores 70.
    const int coins = GetCoins();
    if (coins < value)
        return false;
    SetCoins(coins - value);
    ShowBalance();
    return true;
}

void CoinManager::AddAndShowUI(int value) {
    Add(value);
    ShowBalance();
}

void CoinManager::Add(int value) {
    // The saturating sum prevents integer overflow before the clamp applies. A balance of
    // 999999990 plus 50 ends at 1000000000, and 30 minus 50 ends at 0.
    SetCoins(Engine::Mathf::Clamp(Engine::Mathf::AddSaturated(GetCoins(), value), 0, CoinManagerSaver::MaxCoins));
}

void CoinManager::EarnReward(int multiplier) {
    Add(Engine::Mathf::MultiplySaturated(multiplier, CurrentReward()));
    ShowBalance();
}

void CoinManager::EarnRewardAndShowUI(int multiplier) {
    const int reward = CreditedReward();
    // One reward is already in the balance, so only the others are added: with a reward of 50 and
    // a multiplier of 3, this adds 100 while the caption figure is 150.
    Add(Engine::Mathf::MultiplySaturated(reward, Engine::Mathf::AddSaturated(multiplier, -1)));
    if (_uiCoinManager)
        _uiCoinManager->LevelDone(Engine::Mathf::MultiplySaturated(multiplier, reward), GetCoins());
    ShowBalance();
}

// Without a saver the balance reads as 0 and SetCoins discards writes.
int CoinManager::GetCoins() const {
    return _coinManagerSaver ? _coinManagerSaver->GetCoins() : 0;
}

void CoinManager::SetCoins(int coins) {
    if (_coinManagerSaver)
        _coinManagerSaver->SetCoins(coins);
}

int CoinManager::CurrentReward() const {
    return _levelsIterator ? _levelsIterator->CurrentReward() : 0;
}

int CoinManager::CreditedReward() const {
    // A credited reward of 0 still counts as credited, because the presence of a value decides.
    return _creditedReward.value_or(CurrentReward());
}

void CoinManager::CreditLevelReward() {
    // The amount is recorded before it is added, and the balance text is not refreshed here.
    _creditedReward = CurrentReward();
    Add(*_creditedReward);
}

void CoinManager::ShowBalance() {
    if (_uiCoinManager)
        _uiCoinManager->StartUI(GetCoins());
}

void CoinManager::OnLose() {
    if (_uiCoinManager)
        _uiCoinManager->Enable();
    Game::LoseGameState* lose = nullptr;
    // Other kinds of loss pay nothing. The state object needs no null check, as this handler is
    // only subscribed when it exists.
    if (_gameStateBehavior->TryFindState(lose) && lose->Reason == Game::LoseGameState::LoseReason::Boss)
        CreditLevelReward();
}

void CoinManager::OnWin() {
    if (_uiCoinManager)
        _uiCoinManager->Enable();
    CreditLevelReward();
}

void CoinManager::OnFinish() {
    if (_uiCoinManager)
        _uiCoinManager->LevelDone(CurrentReward(), GetCoins());
}

void CoinManager::OnStart() {
    if (_uiCoinManager)
        _uiCoinManager->Disable();
}

} // namespace Core::Coins
