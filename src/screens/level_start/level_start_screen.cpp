// The level start screen: filled on Prestart, its upgrade offers, and the play press.
#include "screens/level_start/level_start_screen.h"

#include "platform/engine/core/scene_object.h"
#include "rewarded_ads/rewarded_ad_button.h"
#include "screen_framework/screens/game_screen.h"
#include "screens/level_info/show_level_information.h"

namespace Core::UI::LevelStart {

using Core::Upgrades::IModification;
using Core::Upgrades::UpgradeModificationButton;

// Runs the screen before play: it fills in the level information, keeps two upgrade buttons
// matched to the player's coins, and hands over to the play state on the play press. Awake enters
// the prestart state and hooks Initialize to it, while Start sets up the upgrades. An upgrade that
// costs too much goes to CheckForAd, which either offers a rewarded ad or blocks the button and
// looks again through CheckForAdLater. Both upgrades draw on one coin balance, so a press on one
// also re-checks the other. Construct must run before Awake and Start, which use the injected
// references.
const Reflect::Registrar LevelStartScreen::_registration =
    Reflect::Class<LevelStartScreen>("Core::UI::LevelStart::LevelStartScreen")
        .Base<Engine::Behaviour>()
        .Method("Construct", &LevelStartScreen::Construct)
        .Method("CheckButtonsUpgrade", &LevelStartScreen::CheckButtonsUpgrade)
        .Field("_levelTimer", &LevelStartScreen::_levelTimer);

void LevelStartScreen::Construct(Core::Game::GameStateBehavior* gameStateBehavior,
                                 Core::LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant,
                                 Core::Coins::CoinManager* coinManager,
                                 Core::Upgrades::DamageModification* damageModification,
                                 Core::Upgrades::HealthModification* healthModification,
                                 LevelDefaultElementsShower* levelDefaultElementsShower,
                                 LevelNumberShower* levelNumberShower, PlayButton* playButton,
                                 Core::Upgrades::UpgradeHealthModificationButton* upgradeHealthModificationButton,
                                 Core::Upgrades::UpgradeDamageModificationButton* upgradeDamageModificationButton) {
    _gameStateBehavior = gameStateBehavior;
    _levelDeterminant = levelDeterminant;
    _coinManager = coinManager;
    _damageModification = damageModification;
    _healthModification = healthModification;
    _levelDefaultElementsShower = levelDefaultElementsShower;
    _levelNumberShower = levelNumberShower;
    _playButton = playButton;
    _upgradeHealthModificationButton = upgradeHealthModificationButton;
    _upgradeDamageModificationButton = upgradeDamageModificationButton;
}

void LevelStartScreen::Awake() {
    if (_gameStateBehavior) {
        // The switch comes first because the subscription goes to the current state; the other way
        // round, Initialize would be hooked to whichever state was active before.
        _gameStateBehavior->SwitchState<Core::Game::PrestartGameState>();
        _gameStateBehavior->SubscribeActionToCurrentState(
            Core::Game::Action::Bind(this, &LevelStartScreen::Initialize));
    }
    if (_playButton)
        _playButton->GetSceneObject()->SetActive(false);
}

void LevelStartScreen::Start() {
    InitializeButton(_upgradeHealthModificationButton.Get(), _healthModification.Get(),
                     &LevelStartScreen::UpgradeHealthModification);
    InitializeButton(_upgradeDamageModificationButton.Get(), _damageModification.Get(),
                     &LevelStartScreen::UpgradeDamageModification);
    LevelStarting.Invoke();
}

void LevelStartScreen::OnDestroy() {
    // Some of these handlers may be gone or never added: CloseScreen already removes LaunchGame,
    // and an upgrade that was at its top level in Start was not subscribed.
    if (_playButton)
        _playButton->OnClicked.Unsubscribe(this, &LevelStartScreen::LaunchGame);
    if (_upgradeHealthModificationButton)
        _upgradeHealthModificationButton->OnClicked.Unsubscribe(this, &LevelStartScreen::UpgradeHealthModification);
    if (_upgradeDamageModificationButton)
        _upgradeDamageModificationButton->OnClicked.Unsubscribe(this, &LevelStartScreen::UpgradeDamageModification);
}

void LevelStartScreen::Initialize() {
    ShowLevelInformation(_levelDeterminant.Get(), _levelNumberShower.Get(), _levelDefaultElementsShower.Get());
    if (_playButton)
        _playButton->OnClicked.Subscribe(this, &LevelStartScreen::LaunchGame);
}

void LevelStartScreen::LaunchGame() {
    // The press is unsubscribed on close; this also covers a second press within the same raise.
    if (_closed)
        return;
    // Closing comes before the switch, so ClosingScreen listeners have run and the level timer has
    // been started before the play state launches. Without a behaviour the screen still closes,
    // but no state follows.
    CloseScreen();
    if (!_gameStateBehavior)
        return;
    _gameStateBehavior->SwitchState<Core::Game::PlayGameState>();
    _gameStateBehavior->InvokeCurrentState();
}

void LevelStartScreen::CloseScreen() {
    ClosingScreen.Invoke();
    // Set before the routines are stopped: during the fade the object can still be active, and
    // this flag is then what keeps CheckForAd from starting a new wait.
    _closed = true;
    if (_playButton)
        _playButton->OnClicked.Unsubscribe(this, &LevelStartScreen::LaunchGame);
    StopAllRoutines();
    // The screen fades out with its tweens and then deactivates its object; without a screen it goes at once.
    if (auto* screen = GetComponent<Corvane::UI::Screens::GameScreen>())
        screen->Close();
    else
        GetSceneObject()->SetActive(false);
    if (_levelTimer)
        _levelTimer->StartTimer();
}

void LevelStartScreen::CheckButtonsUpgrade() {
    // An upgrade the coins now pay for (the upgrade tutorial's gift) stops looking for an ad to offer instead.
    if (_upgradeDamageModificationButton && CanAfford(_damageModification.Get())) {
        // The waiting check has to go first. It would end in CheckForAd, which picks the ad offer
        // or the blocked button without testing the coins, and so would replace the plain offer
        // made below.
        if (_damageAdCheck)
            StopRoutine(std::exchange(_damageAdCheck, {}));
        SetAdStatus(_upgradeDamageModificationButton.Get(), false);
        _upgradeDamageModificationButton->Initialize(_damageModification.Get(), false);
    }
    if (_upgradeHealthModificationButton && CanAfford(_healthModification.Get())) {
        if (_healthAdCheck)
            StopRoutine(std::exchange(_healthAdCheck, {}));
        SetAdStatus(_upgradeHealthModificationButton.Get(), false);
        _upgradeHealthModificationButton->Initialize(_healthModification.Get(), false);
    }
}

void LevelStartScreen::InitializeButton(UpgradeModificationButton* button, IModification* modification,
                                        void (LevelStartScreen::*onClicked)()) {
    if (!button || !modification)
        return;
    // The ad status is on only for an upgrade that can still rise and costs too much: with 50
    // coins and a price of 80 it is on, with 100 coins it is off.
    SetAdStatus(button, !modification->IsLevelMax() && !CanAfford(modification));
    if (modification->IsLevelMax()) {
        button->LevelMaxBlock();
        return;
    }
    button->Initialize(modification, false);
    button->OnClicked.Subscribe(this, onClicked);
    if (!CanAfford(modification))
        CheckForAd(button, modification);
}

void LevelStartScreen::CheckForAd(UpgradeModificationButton* button, IModification* modification) {
    SetAdStatus(button, !modification->IsLevelMax() && !CanAfford(modification));
    const bool health = IsHealth(button);
    // A reference to the button's own slot, so storing the new handle below updates the member.
    // The old wait is stopped first, or two polling chains would run for one button.
    Engine::RoutineHandle& pending = health ? _healthAdCheck : _damageAdCheck;
    if (pending)
        StopRoutine(std::exchange(pending, {}));
    if (SDK::Ads::RewardedAdButton::IsRewardedAdLoaded()) {
        button->Initialize(modification, true);
        return;
    }
    // With no ad loaded the button is blocked and the next look is due after AdCheckInterval,
    // about four a second at 0.25, until an ad is there or the wait is stopped.
    button->Block();
    if (!_closed && GetSceneObject()->ActiveInHierarchy())
        pending = StartRoutine(CheckForAdLater(health));
}

Engine::Routine LevelStartScreen::CheckForAdLater(bool health) {
    // After the wait the slot is emptied before CheckForAd runs, since CheckForAd would otherwise
    // stop the very routine it is called from. Button and modification are read from the members
    // only then, not carried across the wait.
    co_await Engine::WaitSeconds{AdCheckInterval};
    (health ? _healthAdCheck : _damageAdCheck) = {};
    UpgradeModificationButton* button =
        health ? static_cast<UpgradeModificationButton*>(_upgradeHealthModificationButton.Get())
               : _upgradeDamageModificationButton.Get();
    IModification* modification =
        health ? static_cast<IModification*>(_healthModification.Get()) : _damageModification.Get();
    if (button && modification)
        CheckForAd(button, modification);
}

void LevelStartScreen::UpgradeHealthModification() {
    // Buying health can put damage out of reach: with 100 coins and both prices at 60, the
    // purchase leaves 40, so the damage button goes to CheckForAd.
    UpgradeModification(_upgradeHealthModificationButton.Get(), _healthModification.Get());
    if (_upgradeDamageModificationButton && _damageModification && !CanAfford(_damageModification.Get()) &&
        !_damageModification->IsLevelMax())
        CheckForAd(_upgradeDamageModificationButton.Get(), _damageModification.Get());
}

void LevelStartScreen::UpgradeDamageModification() {
    UpgradeModification(_upgradeDamageModificationButton.Get(), _damageModification.Get());
    if (_upgradeHealthModificationButton && _healthModification && !CanAfford(_healthModification.Get()) &&
        !_healthModification->IsLevelMax())
        CheckForAd(_upgradeHealthModificationButton.Get(), _healthModification.Get());
}

void LevelStartScreen::UpgradeModification(UpgradeModificationButton* button, IModification* modification) {
    if (!button || !modification || !_coinManager)
        return;
    // An ad press only registers the reward handler here; the level comes later through
    // OnEarnReward. If the coins cover the price by now, the method returns without withdrawing
    // them. Otherwise it runs on to the checks at the end, where CheckForAd decides the offer
    // again.
    if (button->ShowAd) {
        if (auto* adButton = button->GetComponent<SDK::Ads::RewardedAdButton>())
            adButton->SetResultCallback(
                IsHealth(button)
                    ? SDK::Ads::RewardedAdButton::ResultCallback::Bind(this, &LevelStartScreen::OnEarnHPReward)
                    : SDK::Ads::RewardedAdButton::ResultCallback::Bind(this, &LevelStartScreen::OnEarnDamageReward));
        button->Initialize(modification, false);
        if (CanAfford(modification))
            return;
    }
    // Upgrade runs only after a successful withdrawal, because && stops at the first false.
    // CanAfford then reads Cost again, so the price after the upgrade decides whether to return.
    if (_coinManager->TryWithdrawAndShowUI(modification->Cost()) && modification->Upgrade()) {
        button->Initialize(modification, false);
        if (CanAfford(modification))
            return;
    }
    // Only the level actually reached counts: one level short of the top still has a price to show.
    if (modification->IsLevelMax()) {
        button->LevelMaxBlock();
        SetAdStatus(button, false);
        return;
    }
    if (!CanAfford(modification))
        CheckForAd(button, modification);
    // Turns the status off when CheckForAd was skipped because the coins suffice.
    SetAdStatus(button, !modification->IsLevelMax() && !CanAfford(modification));
}

void LevelStartScreen::OnEarnHPReward(bool result) {
    OnEarnReward(result, _upgradeHealthModificationButton.Get(), _healthModification.Get());
}

void LevelStartScreen::OnEarnDamageReward(bool result) {
    OnEarnReward(result, _upgradeDamageModificationButton.Get(), _damageModification.Get());
}

void LevelStartScreen::OnEarnReward(bool result, UpgradeModificationButton* button, IModification* modification) {
    if (!button || !modification)
        return;
    // The reward raises the level without a withdrawal. The button is set up again after a failed
    // ad too, with another ad offer if the coins still fall short.
    if (result)
        modification->Upgrade();
    button->Initialize(modification, !CanAfford(modification));
}

void LevelStartScreen::SetAdStatus(UpgradeModificationButton* button, bool active) {
    if (auto* adButton = button->GetComponent<SDK::Ads::RewardedAdButton>())
        adButton->SetActiveStatus(active);
}

bool LevelStartScreen::CanAfford(const IModification* modification) const {
    // Without a coin manager nothing is affordable, so InitializeButton sends an upgrade below its
    // top level to the ad check.
    return _coinManager && modification && _coinManager->IsEnough(modification->Cost());
}

bool LevelStartScreen::IsHealth(const UpgradeModificationButton* button) const {
    return button == _upgradeHealthModificationButton.Get();
}

} // namespace Core::UI::LevelStart
