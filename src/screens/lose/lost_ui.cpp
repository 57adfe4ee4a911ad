// The lose screen.
#include "screens/lose/lost_ui.h"

#include <utility>

#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/scene_object.h"
#include "platform/text/format.h"
#include "track/keys/i_treasure_keys.h"
#include "rewarded_ads/rewarded_ad_button.h"
#include "screens/countdown/count_down_ring.h"

namespace Core::UI {

// Reacts to a loss by opening the lose screen, either with the next-level button after a boss loss
// or with a chance to continue for a rewarded ad. Start hides the object and subscribes to the
// lose and finish states, and InitializeObjects finds the player's parts that ContinueGame needs,
// so it has to run before a continue. OnLose leads to Offer, whose countdown, ad press and ad
// result end in either the restart button or ContinueGame. Two counters steer this: one drops
// repeated losses, the other limits the offer to one continue.
const Reflect::Registrar LostUI::_registration =
    Reflect::Class<LostUI>("Core::UI::LostUI")
        .Base<Engine::Behaviour>()
        .Method("Construct", &LostUI::Construct)
        .Method("InitializeObjects", &LostUI::InitializeObjects)
        .Method("ShowAd", &LostUI::ShowAd)
        .Method("ContinueGame", &LostUI::ContinueGame)
        .Method("Reload", &LostUI::Reload)
        .Method("ResetCountShowScreen", &LostUI::ResetCountShowScreen)
        .Field("_bossKilledPanel", &LostUI::_bossKilledPanel)
        .Field("_delayForAnimationsBeforeNextLevel", &LostUI::_delayForAnimationsBeforeNextLevel)
        .Field("_delayForFalling", &LostUI::_delayForFalling)
        .Field("_continueButton", &LostUI::_continueButton)
        .Field("_button2", &LostUI::_button2)
        .Field("_level", &LostUI::_level)
        .Field("_restart", &LostUI::_restart)
        .Field("_maxAskTime", &LostUI::_maxAskTime)
        .Field("_fillImage", &LostUI::_fillImage)
        .Field("_audioSource", &LostUI::_audioSource)
        .Field("_looseSound", &LostUI::_looseSound);

void LostUI::Construct(Core::Game::GameStateBehavior* gameStateBehavior, Core::Coins::UICoinManager* uICoinManager,
                       Core::LevelSystem::Definition::Receiver::LevelsIterator* levelsIterator) {
    _gameStateBehavior = gameStateBehavior;
    _uICoinManager = uICoinManager;
    _levelsIterator = levelsIterator;
}

void LostUI::Start() {
    if (_level && _levelsIterator)
        _level->SetText(Text::Format("关卡 {0}", _levelsIterator->LevelNumber()));
    // The states call back into this inactive object later, and OnLose relies on that, since it
    // leads to the call that opens the screen again.
    GetSceneObject()->SetActive(false);
    if (auto* lose = Core::Game::FindState<Core::Game::LoseGameState>(_gameStateBehavior.Get()))
        lose->SubscribeActionToLaunch(Core::Game::Action::Bind(this, &LostUI::OnLose));
    if (auto* finish = Core::Game::FindState<Core::Game::FinishGameState>(_gameStateBehavior.Get()))
        finish->SubscribeActionToLaunch(Core::Game::Action::Bind(this, &LostUI::ReachFinished));
}

void LostUI::OnDestroy() {
    if (auto* immortality = Immortality())
        immortality->ImmortalityEnded.Unsubscribe(this, &LostUI::ResetCountShowScreen);
}

Core::Player::IPlayerImmortality* LostUI::Immortality() const {
    // The component is what is stored, and the interface is cast from it on each call; a null
    // reference or a component without the interface gives null.
    return dynamic_cast<Core::Player::IPlayerImmortality*>(_playerCollider.Get());
}

void LostUI::InitializeObjects() {
    _tRexAnimator = Engine::SceneManager::FindObjectOfType<Core::Player::Animation::TRexAnimator>();
    _playerAnimator =
        _tRexAnimator ? _tRexAnimator->GetSceneObject()->GetComponentInChildren<Engine::Animator>(true) : nullptr;
    _playerMotionController = Engine::SceneManager::FindObjectOfType<Core::Player::Motion::PlayerMotionController>();
    // The old subscription is dropped before the new search, so calling this method again does not
    // leave the reset subscribed twice or tied to a former player.
    if (auto* immortality = Immortality())
        immortality->ImmortalityEnded.Unsubscribe(this, &LostUI::ResetCountShowScreen);
    auto* immortality = Engine::SceneManager::FindObjectOfType<Core::Player::IPlayerImmortality>();
    _playerCollider = dynamic_cast<Engine::Component*>(immortality);
    if (immortality)
        immortality->ImmortalityEnded.Subscribe(this, &LostUI::ResetCountShowScreen);
    SetRestartShown(false);
    SetContinueShown(true);
}

void LostUI::ReachFinished() {
    if (_bossKilledPanel)
        _bossKilledPanel->SetActive(true);
    SetContinueShown(false);
}

void LostUI::OnLose() {
    // A loss raises the count from 0 to 1, and further losses are ignored until
    // ResetCountShowScreen brings it back to 0 when immortality ends.
    if (_countShowScreen > 0)
        return;
    // Once per level: after a continue the screen shows again, but the level's key is gone already.
    if (auto* keys = Engine::SceneManager::FindObjectOfType<Core::Progression::ITreasureKeys>();
        keys && !_keySpent && keys->HasKeyInThisLevel()) {
        keys->SpendKey();
        _keySpent = true;
    }
    auto* lose = Core::Game::FindState<Core::Game::LoseGameState>(_gameStateBehavior.Get());
    // A boss loss opens the screen at once and does not go through Offer, so no countdown starts.
    // Other losses leave time for the fall before the screen appears.
    if (lose && lose->Reason == Core::Game::LoseGameState::LoseReason::Boss) {
        OpenScreen();
        PlayLoseSound();
        if (_uICoinManager)
            _uICoinManager->Animate();
        Invoke(&LostUI::ShowNextLevelButton, _delayForAnimationsBeforeNextLevel);
    } else {
        PlayLoseSound();
        // A delayed call: the screen's object stays inactive until the offer.
        Invoke(&LostUI::Offer, _delayForFalling);
    }
    ++_countShowScreen;
}

void LostUI::OpenScreen() {
    GetSceneObject()->SetActive(true);
    // In front of the play screen, which the screens' framework brought to the front when it opened.
    GetTransform()->SetAsLastSibling();
}

void LostUI::PlayLoseSound() {
    if (_audioSource && _looseSound)
        _audioSource->PlayOneShot(_looseSound.Get());
}

void LostUI::ShowNextLevelButton() {
    if (_button2)
        _button2->AnimateShowing();
}

void LostUI::Offer() {
    OpenScreen();
    // A continue has been used already, so only the restart is offered. Hide comes first so that
    // the showing animation starts from the hidden state.
    if (_countShowAd != 0) {
        SetRestartShown(true);
        SetContinueShown(false);
        if (_restart) {
            _restart->Hide();
            _restart->AnimateShowing();
        }
        return;
    }
    if (!SDK::Ads::RewardedAdButton::IsRewardedAdLoaded()) {
        // With no ad to watch, a countdown would have nothing to offer, so the restart comes at
        // once.
        ShowRestartAtFullScale();
        return;
    }
    StopAsking();
    _ask = StartRoutine(Ask());
}

Engine::Routine LostUI::Ask() {
    co_await CountDownRing(_fillImage, _maxAskTime);
    // Cleared before going on, so that a later StopAsking does not act on the finished routine.
    _ask = {};
    ShowRestartAtFullScale();
}

void LostUI::StopAsking() {
    if (_ask)
        StopRoutine(std::exchange(_ask, {}));
}

void LostUI::ShowAd() {
    // The countdown must stop before the ad, or it could run out and swap the continue button for
    // the restart while the result is still pending.
    StopAsking();
    ++_countClickContionueButton;
    if (!_continueButton)
        return;
    if (auto* adButton = _continueButton->GetSceneObject()->GetComponentInChildren<SDK::Ads::RewardedAdButton>(true))
        adButton->SetResultCallback(SDK::Ads::RewardedAdButton::ResultCallback::Bind(this, &LostUI::OnEarnReward));
}

void LostUI::OnEarnReward(bool result) {
    if (result)
        ContinueGame();
    else
        ShowRestartAtFullScale();
}

void LostUI::ShowRestartAtFullScale() {
    SetRestartShown(true);
    SetContinueShown(false);
    if (_restart)
        _restart->Show();
}

void LostUI::ContinueGame() {
    // From here on Offer shows only the restart. The immortality started next matters to OnLose
    // too, as its end resets the count that blocks further losses.
    ++_countShowAd;
    if (auto* immortality = Immortality())
        immortality->StartBecomeImmortalRoutine();
    if (_tRexAnimator) {
        Engine::SceneObject* model = _tRexAnimator->GetSceneObject();
        // The trigger is set only after the model is active again, because the animator sits on
        // this object or below it and would go inactive with it.
        model->SetActive(false);
        model->SetActive(true);
    }
    if (_playerAnimator)
        _playerAnimator->SetTrigger(StartTrigger);
    if (_playerMotionController)
        _playerMotionController->RestartAfterLose();
    GetSceneObject()->SetActive(false);
}

void LostUI::Reload() {
    // These two buttons stop taking presses before the load begins, so neither can act on a scene
    // that is about to be replaced.
    if (_continueButton)
        _continueButton->SetInteractable(false);
    if (_button2)
        if (auto* button = _button2->GetComponent<Engine::Button>())
            button->SetInteractable(false);
    Engine::SceneManager::LoadScene(Engine::SceneManager::GetActiveScene().GetName());
}

void LostUI::ResetCountShowScreen() {
    _countShowScreen = 0;
}

void LostUI::SetContinueShown(bool shown) {
    if (_continueButton)
        _continueButton->GetSceneObject()->SetActive(shown);
}

void LostUI::SetRestartShown(bool shown) {
    if (_restart)
        _restart->GetSceneObject()->SetActive(shown);
}

} // namespace Core::UI
