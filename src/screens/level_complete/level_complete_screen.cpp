// The level complete screen.
#include "screens/level_complete/level_complete_screen.h"

#include <cmath>
#include <string>

#include "game_flow/functionality/functionality_switcher.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/scene_object.h"
#include "platform/text/format.h"
#include "platform/tween/tweens.h"
#include "progress_store/data.h"
#include "progression/coins/coin_manager.h"
#include "rewarded_ads/rewarded_ad_button.h"
#include "track/keys/i_treasure_keys.h"

namespace Core::UI::LevelComplete {

// Runs the win screen from its delayed opening, through the coin animation and the element
// progress, to the launch of Complete. OpenScreen schedules OpenScreenWithoutTreasure, which shows
// the object and then either goes straight to the coins and the next button or waits for the
// progress component to report an element unlocked or locked. A next-button press passes through
// CheckRateUs to OnLevelChange, which may detour into the treasure window before Leave. Several
// events can reach the same step, so flags such as _opened, _moneyAdded and _leaving are set once
// and never cleared here; one instance therefore serves one level.
const Reflect::Registrar LevelCompleteScreen::_registration =
    Reflect::Class<LevelCompleteScreen>("Core::UI::LevelComplete::LevelCompleteScreen")
        .Base<Engine::Behaviour>()
        .Base<Core::ILevelCompleteScreen>()
        .ExecutionOrder(LevelCompleteScreen::ExecutionOrderValue)
        .Method("Construct", &LevelCompleteScreen::Construct)
        .Method("OpenScreen", &LevelCompleteScreen::OpenScreen)
        .Method("OpenScreenWithoutTreasure", &LevelCompleteScreen::OpenScreenWithoutTreasure)
        .Method("ShowRewardedAd", &LevelCompleteScreen::ShowRewardedAd)
        .Method("CheckRateUs", &LevelCompleteScreen::CheckRateUs)
        .Method("OnLevelChange", &LevelCompleteScreen::OnLevelChange)
        .Field("_treasureScreen", &LevelCompleteScreen::_treasureScreen)
        .Field("_delayForAnimations", &LevelCompleteScreen::_delayForAnimations)
        .Field("_nextButton", &LevelCompleteScreen::_nextButton)
        .Field("_showAdButton", &LevelCompleteScreen::_showAdButton)
        .Field("_levelText", &LevelCompleteScreen::_levelText)
        .Field("_rateUs", &LevelCompleteScreen::_rateUs)
        .Field("_adLoadedUI", &LevelCompleteScreen::_adLoadedUI)
        .Field("_adFiledToLoadUI", &LevelCompleteScreen::_adFiledToLoadUI)
        .Field("_elementProgress", &LevelCompleteScreen::_elementProgress)
        .Field("_audioSource", &LevelCompleteScreen::_audioSource)
        .Field("_winSound", &LevelCompleteScreen::_winSound);

namespace {

/// The component of type T on `holder`, or null without a holder or such a component.
template <class T>
T* On(const Engine::Ref<Engine::SceneObject>& holder) {
    return holder ? holder->GetComponent<T>() : nullptr;
}

} // namespace

// Only stores the references. Start already reads the level number and the game states through
// them, so this has to run first.
void LevelCompleteScreen::Construct(Core::Game::GameStateBehavior* gameStateBehavior,
                                    Core::LevelSystem::Definition::Receiver::LevelDeterminant* levelDeterminant,
                                    Core::Coins::UICoinManager* uICoinManager,
                                    Core::LevelSystem::Definition::Receiver::LevelsIterator* levelsIterator) {
    _gameStateBehavior = gameStateBehavior;
    _levelDeterminant = levelDeterminant;
    _uICoinManager = uICoinManager;
    _levelsIterator = levelsIterator;
}

// Looks up the creature and the boss once for UpdateEnemyStats, which skips its bonuses if either
// is missing. When no functionality switcher is found, the screen subscribes itself to Win, just
// as when skins are switched off.
void LevelCompleteScreen::Start() {
    _playerCharacteristics =
        Engine::SceneManager::FindObjectOfType<Core::Player::Characteristics::PlayerCharacteristics>();
    _enemy = Engine::SceneManager::FindObjectOfType<Core::Battle::Enemy>();
    if (_levelText && _levelsIterator)
        _levelText->SetText(Text::Format("关卡 {0:0}", _levelsIterator->LevelNumber()));
    const auto* functionality = Engine::SceneManager::FindObjectOfType<Core::FunctionalitySwitcher>();
    if (!functionality || !functionality->HasSkinsFunctionality())
        SubscribeOpeningScreen();
    // Hiding comes last, after the lookups and the subscription; OpenScreenWithoutTreasure
    // activates the object again.
    GetSceneObject()->SetActive(false);
}

// Takes back the handlers bound to this object, so that the Win state, the button and the progress
// component do not keep calls into a destroyed screen.
void LevelCompleteScreen::OnDestroy() {
    UnsubscribeOpeningScreen();
    if (_nextButton)
        _nextButton->OnClicked.Unsubscribe(this, &LevelCompleteScreen::CheckRateUs);
    if (auto* progress = ElementProgress()) {
        progress->OnNewElementUnlocked.Unsubscribe(this, &LevelCompleteScreen::OnElementUnlock);
        progress->OnNewElementLocked.Unsubscribe(this, &LevelCompleteScreen::OnElementLocked);
    }
}

void LevelCompleteScreen::SubscribeOpeningScreen() {
    if (auto* win = Core::Game::FindState<Core::Game::WinGameState>(_gameStateBehavior.Get())) {
        // Removing the same binding before adding it keeps a single entry however often this is
        // called. It relies on bindings of the same object and method being treated as equal, as
        // does UnsubscribeOpeningScreen, which builds a fresh one.
        const auto open = Core::Game::Action::Bind(this, &LevelCompleteScreen::OpenScreen);
        win->UnSubscribeActionToLaunch(open);
        win->SubscribeActionToLaunch(open);
    }
}

void LevelCompleteScreen::UnsubscribeOpeningScreen() {
    if (auto* win = Core::Game::FindState<Core::Game::WinGameState>(_gameStateBehavior.Get()))
        win->UnSubscribeActionToLaunch(Core::Game::Action::Bind(this, &LevelCompleteScreen::OpenScreen));
}

void LevelCompleteScreen::OpenScreen() {
    Engine::Debug::Log("OpenScreen", this);
    // A delayed call, not a routine: the screen's object is still inactive.
    Invoke(&LevelCompleteScreen::OpenScreenWithoutTreasure, OpeningDelay);
}

// Looked up anew on each call. Null means either no holder or a holder without the component, so
// callers check the result.
Core::Progression::IElementUnlockingProgress* LevelCompleteScreen::ElementProgress() const {
    return On<Core::Progression::IElementUnlockingProgress>(_elementProgress);
}

void LevelCompleteScreen::OpenScreenWithoutTreasure() {
    // Win and a new-skin screen closing may both ask; the screen opens once per level.
    if (_opened)
        return;
    // Set before anything else happens, so a second delayed call that arrives later returns at the
    // check above.
    _opened = true;
    GetSceneObject()->SetActive(true);
    // In front of the screens the screens' framework brought to the front when they opened.
    GetTransform()->SetAsLastSibling();
    if (_audioSource && _winSound)
        _audioSource->PlayOneShot(_winSound.Get());
    if (_nextButton) {
        // The press handler is removed and added again so that one press runs CheckRateUs once.
        // The button then starts hidden, and ShowNextButton brings it in.
        _nextButton->OnClicked.Unsubscribe(this, &LevelCompleteScreen::CheckRateUs);
        _nextButton->OnClicked.Subscribe(this, &LevelCompleteScreen::CheckRateUs);
        _nextButton->Hide();
    }
    const auto* level = _levelDeterminant ? _levelDeterminant->LevelInformation() : nullptr;
    // Without a loaded level the progress component is asked about level 0.
    const int levelNumber = level ? level->LevelNumber() : 0;
    auto* progress = ElementProgress();
    // True only when a progress component exists, which is why the code after the early return
    // below uses progress without a null check.
    _processingElement = progress && progress->HasElementToUnlock(levelNumber);
    // The ad button stays locked while element progress plays; the delayed sequences of
    // ShowFullScreen and OnElementUnlock release it.
    SetAdButtonPressable(false);
    Engine::Debug::Log("InitRewardedAd", this);
    if (!_processingElement) {
        if (progress)
            progress->Hide();
        SetAdButtonPressable(true);
        // With no element to show, the next button appears at once. The later ShowNextButton call
        // in ShowFullScreen's sequence then finds _buttonAnimShown set and does nothing.
        ShowNextButton();
        ShowFullScreen();
        return;
    }
    // Both handlers are in place before ShowProgress starts, so a result reported during that very
    // call is not missed.
    progress->OnNewElementUnlocked.Unsubscribe(this, &LevelCompleteScreen::OnElementUnlock);
    progress->OnNewElementUnlocked.Subscribe(this, &LevelCompleteScreen::OnElementUnlock);
    progress->OnNewElementLocked.Unsubscribe(this, &LevelCompleteScreen::OnElementLocked);
    progress->OnNewElementLocked.Subscribe(this, &LevelCompleteScreen::OnElementLocked);
    progress->ShowProgress(levelNumber);
}

// Starts the coins now and the buttons after _delayForAnimations seconds, 3 by default. It serves
// both the opening without an element and the one whose element stays locked.
void LevelCompleteScreen::ShowFullScreen() {
    AddMoney();
    // The sequence may fire after the screen is gone, so the callback holds a Ref and tests it
    // instead of using a bare this.
    Engine::Ref<LevelCompleteScreen> self(this);
    Tween::Tweens::NewSequence()
        .AppendInterval(_delayForAnimations)
        .AppendCallback([self] {
            if (!self)
                return;
            // A button already shown at the opening stays: hiding it here would leave it hidden for good, since it
            // animates in once.
            if (!self->_buttonAnimShown && self->_nextButton)
                self->_nextButton->Hide();
            self->ShowNextButton();
            self->SetAdButtonPressable(true);
        })
        .SetTarget(this);
}

// The element was not reached: the handler is dropped after its first report, and the screen goes
// on as if there had been no element.
void LevelCompleteScreen::OnElementLocked() {
    if (auto* progress = ElementProgress())
        progress->OnNewElementLocked.Unsubscribe(this, &LevelCompleteScreen::OnElementLocked);
    ShowFullScreen();
}

// Shows the new element first, then starts the coins. The next button and the ad button follow
// after the same delay as in ShowFullScreen, leaving the player time to see the element.
void LevelCompleteScreen::OnElementUnlock() {
    if (auto* progress = ElementProgress())
        progress->ShowUnlockedElement();
    AddMoney();
    Engine::Ref<LevelCompleteScreen> self(this);
    Tween::Tweens::NewSequence()
        .AppendInterval(_delayForAnimations)
        .OnComplete([self] {
            if (!self)
                return;
            self->ShowNextButton();
            self->SetAdButtonPressable(true);
        })
        .SetTarget(this);
}

// Reached from both ShowFullScreen and OnElementUnlock; the flag lets the first caller play the
// animation and makes later calls do nothing.
void LevelCompleteScreen::AddMoney() {
    if (_moneyAdded)
        return;
    _moneyAdded = true;
    // The coins were credited on Win; this is the flight into the counter.
    if (_uICoinManager)
        _uICoinManager->Animate();
}

// The flag is set only when a button exists, and from then on the showing animation is not
// restarted.
void LevelCompleteScreen::ShowNextButton() {
    if (_buttonAnimShown || !_nextButton)
        return;
    _buttonAnimShown = true;
    _nextButton->AnimateShowing();
}

void LevelCompleteScreen::SetAdButtonPressable(bool pressable) {
    if (_showAdButton)
        _showAdButton->SetInteractable(pressable);
}

// Does not show an ad itself: it hands EarnReward to the ad button found under the multiplier
// button. Once the reward has been given, no new callback is set.
void LevelCompleteScreen::ShowRewardedAd() {
    if (_rewardMultiplied || !_showAdButton)
        return;
    if (auto* adButton = _showAdButton->GetSceneObject()->GetComponentInChildren<SDK::Ads::RewardedAdButton>(true))
        adButton->SetResultCallback(
            SDK::Ads::RewardedAdButton::ResultCallback::Bind(this, &LevelCompleteScreen::EarnReward));
}

// A failed or cancelled result leaves everything unchanged, so the offer can be tried again. The
// first success closes it for good and swaps the offer for its used variant.
void LevelCompleteScreen::EarnReward(bool result) {
    if (!result || _rewardMultiplied)
        return;
    // Raised before the coins are paid, so a repeated success report cannot pay the multiplier
    // twice.
    _rewardMultiplied = true;
    if (auto* coins = Engine::SceneManager::FindObjectOfType<Core::Coins::CoinManager>())
        coins->EarnRewardAndShowUI(AdRewardMultiplier);
    if (_uICoinManager)
        _uICoinManager->AnimateVisual();
    if (_adLoadedUI)
        _adLoadedUI->SetActive(false);
    if (_adFiledToLoadUI)
        _adFiledToLoadUI->SetActive(true);
}

// With a rate-us window, leaving waits for OnWindowClosed, so the window has to raise that event
// even when it decides not to appear. Without one, the press goes directly to OnLevelChange.
void LevelCompleteScreen::CheckRateUs() {
    auto* rateUs = On<IRateUs>(_rateUs);
    if (!rateUs) {
        OnLevelChange();
        return;
    }
    rateUs->OnWindowClosed.Unsubscribe(this, &LevelCompleteScreen::OnLevelChange);
    rateUs->OnWindowClosed.Subscribe(this, &LevelCompleteScreen::OnLevelChange);
    // The argument is true only on level 5; without a level iterator it is false.
    rateUs->CheckRateUs(_levelsIterator && _levelsIterator->LevelNumber() == ForcedRateUsLevel);
}

// Entered from the next-button press, from the closing rate-us window and from the closing
// treasure window. _leaving stops any entry after Leave has begun.
void LevelCompleteScreen::OnLevelChange() {
    // Complete reloads the scene at the end of the frame; nothing may launch it twice.
    if (_leaving)
        return;
    if (auto* rateUs = On<IRateUs>(_rateUs))
        rateUs->OnWindowClosed.Unsubscribe(this, &LevelCompleteScreen::OnLevelChange);
    UpdateEnemyStats();
    auto* keys = Engine::SceneManager::FindObjectOfType<Core::Progression::ITreasureKeys>();
    auto* treasure = On<Core::Progression::ITreasureWindow>(_treasureScreen);
    // OpenTreasure is asked last, so it is not called when the detour has already happened or when
    // there is no window to open.
    if (!_treasureShown && keys && treasure && keys->OpenTreasure()) {
        _treasureShown = true;
        // This screen steps aside before the treasure opens. When that window closes,
        // OnLevelChange runs again, finds _treasureShown set and goes on to Leave.
        GetSceneObject()->SetActive(false);
        treasure->OnWindowClosed.Unsubscribe(this, &LevelCompleteScreen::OnLevelChange);
        treasure->OnWindowClosed.Subscribe(this, &LevelCompleteScreen::OnLevelChange);
        treasure->OpenWindow();
        return;
    }
    Leave();
}

void LevelCompleteScreen::Leave() {
    // Set before the state switch, because launching Complete may lead back into OnLevelChange.
    _leaving = true;
    if (auto* treasure = On<Core::Progression::ITreasureWindow>(_treasureScreen))
        treasure->OnWindowClosed.Unsubscribe(this, &LevelCompleteScreen::OnLevelChange);
    if (auto* progress = ElementProgress())
        progress->OnNewElementUnlocked.Unsubscribe(this, &LevelCompleteScreen::OnElementUnlock);
    if (_gameStateBehavior) {
        // The switch must precede the invoke: InvokeCurrentState acts on whichever state is
        // current, which has to be Complete by then.
        _gameStateBehavior->SwitchState<Core::Game::CompleteGameState>();
        _gameStateBehavior->InvokeCurrentState();
    }
    if (_nextButton)
        _nextButton->OnClicked.Unsubscribe(this, &LevelCompleteScreen::CheckRateUs);
}

void LevelCompleteScreen::UpdateEnemyStats() {
    using Zeph::Data::Data;
    // The saved count runs 0, 1, 2; the call that makes it 3 goes on to the comparison and starts
    // the count again from 0.
    const int count = Data::GetEnemyLevelsCount() + 1;
    Data::SaveEnemyLevelsCount(count);
    if (count < LevelsPerEnemyUpdate)
        return;
    // The bosses catch up with the creature every few levels: an ordinary step of play, so no warning.
    Data::SaveEnemyLevelsCount(0);
    if (!_playerCharacteristics || !_enemy)
        return;
    // Item index 0 in the weapons class counts as unarmed. An armed creature gets the smaller
    // factors, so the boss targets are lower for the same characteristics.
    const bool armed = Data::GetActiveItemIndex(Zeph::Data::ItemClass::Weapons) != 0;
    // Fractions are cut off: health 101 unarmed gives 252.5, so the target is 252. Against a boss
    // with 200 maximum health, the saved bonus is 52. A boss already at or above the target leaves
    // the saved value untouched.
    const int targetHp =
        static_cast<int>(std::trunc(static_cast<float>(_playerCharacteristics->HealthValue()) * (armed ? 2.0f : 2.5f)));
    if (_enemy->MaxHp() < targetHp) {
        const int bonus = targetHp - _enemy->MaxHp();
        Data::SaveEnemyBonusHP(bonus);
        Engine::Debug::Log("Boss bonus health: " + std::to_string(bonus), this);
    }
    // The same scheme for damage: 15 while armed gives about 10.5 and a target of 10, so a boss
    // with damage 8 gets a bonus of 2.
    const int targetDamage =
        static_cast<int>(std::trunc(static_cast<float>(_playerCharacteristics->DamageValue()) * (armed ? 0.7f : 1.0f)));
    if (_enemy->Damage() < targetDamage) {
        const int bonus = targetDamage - _enemy->Damage();
        Data::SaveEnemyBonusDamage(bonus);
        Engine::Debug::Log("Boss bonus damage: " + std::to_string(bonus), this);
    }
}

} // namespace Core::UI::LevelComplete
