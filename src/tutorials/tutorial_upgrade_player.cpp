// The upgrade tutorial.
#include "tutorials/tutorial_upgrade_player.h"

#include "platform/engine/settings/settings.h"
#include "platform/tween/tweens.h"
#include "tutorials/level_add_ons.h"

// Leads the player through one damage and one health purchase on the start screen. The screen's
// LevelStarting event opens the lesson if its conditions hold; ShowRoutine then brings up the hand
// and leaves only the damage button clickable. The damage click hands over to the health button,
// and the health click takes everything down again. Two stored keys outlive the session: one for
// the coins given, one for the lesson done.
const Reflect::Registrar TutorialUpgradePlayer::_registration =
    Reflect::Class<TutorialUpgradePlayer>("TutorialUpgradePlayer")
        .Base<Engine::Behaviour>()
        .Field("_delay", &TutorialUpgradePlayer::_delay)
        .Field("_upgradeDamage", &TutorialUpgradePlayer::_upgradeDamage)
        .Field("_upgradeHealth", &TutorialUpgradePlayer::_upgradeHealth)
        .Field("_background", &TutorialUpgradePlayer::_background)
        .Field("_hint", &TutorialUpgradePlayer::_hint)
        .Field("_handAnimation", &TutorialUpgradePlayer::_handAnimation)
        .Field("_levelFingerNotification", &TutorialUpgradePlayer::_levelFingerNotification)
        .Field("_dragCatcher", &TutorialUpgradePlayer::_dragCatcher)
        .Field("_levelStartScreen", &TutorialUpgradePlayer::_levelStartScreen)
        .Field("_levelsIterator", &TutorialUpgradePlayer::_levelsIterator)
        .Field("_upgradeReminer", &TutorialUpgradePlayer::_upgradeReminer)
        .Field("_maxScaleHand", &TutorialUpgradePlayer::_maxScaleHand)
        .Field("_blockScreen", &TutorialUpgradePlayer::_blockScreen);

void TutorialUpgradePlayer::OnEnable() {
    if (_levelStartScreen)
        _levelStartScreen->LevelStarting.Subscribe(this, &TutorialUpgradePlayer::OnLevelStarting);
}

void TutorialUpgradePlayer::OnDisable() {
    if (_levelStartScreen)
        _levelStartScreen->LevelStarting.Unsubscribe(this, &TutorialUpgradePlayer::OnLevelStarting);
}

void TutorialUpgradePlayer::OnLevelStarting() {
    // All conditions must hold for the lesson to run. HasKey asks only whether the key exists, so
    // the text stored under it does not matter.
    if (Core::LevelSystem::LevelAddOns::TutorialsSkipped() || !_levelsIterator ||
        _levelsIterator->LevelNumber() != TutorialLevelNumber || Engine::Settings::HasKey(UpgradeReminer::TutorialKey))
        return;
    _running = true;
    // Covers the gap until ShowRoutine locks the health button. The click handlers below are
    // subscribed before that delay, and a health click in the meantime would end the lesson before
    // its first step.
    if (_blockScreen)
        _blockScreen->SetActive(true);
    // Subscribed only when the lesson runs, so purchases at other times do not reach these
    // handlers; ClickButtonUpgradeHealth removes both.
    if (_upgradeDamage)
        _upgradeDamage->onClick.Subscribe(this, &TutorialUpgradePlayer::ClickButtonUpgradeDamage);
    if (_upgradeHealth)
        _upgradeHealth->onClick.Subscribe(this, &TutorialUpgradePlayer::ClickButtonUpgradeHealth);
    // The gift comes once: a player who leaves before the damage step meets the lesson again, not the coins.
    if (_upgradeReminer && !Engine::Settings::HasKey(GiftKey)) {
        // The key is written before the coins are added, so any later pass through here finds it
        // and skips the gift.
        Engine::Settings::SetInt(GiftKey, 1);
        _upgradeReminer->AddCoinsForTutorial();
    }
    StartRoutine(ShowRoutine());
}

void TutorialUpgradePlayer::SetDragArea(bool on) {
    if (_dragCatcher)
        _dragCatcher->GetSceneObject()->SetActive(on);
}

void TutorialUpgradePlayer::SetFingerHint(bool shown) {
    if (_levelFingerNotification)
        _levelFingerNotification->GetSceneObject()->SetActive(shown);
}

Engine::Routine TutorialUpgradePlayer::ShowRoutine() {
    // Dragging stays off through both steps; ClickButtonUpgradeHealth turns it on again.
    SetDragArea(false);
    co_await Engine::WaitSeconds{_delay};
    if (_blockScreen)
        _blockScreen->SetActive(false);
    // Dims the screen to an opacity of 0.8 within half a second; the last step fades it back to 0.
    if (_background)
        Tween::Tweens::Fade(_background.Get(), 0.8f, 0.5f);
    if (_hint) {
        _hint->SetText(DamageHint);
        _hint->GetSceneObject()->SetActive(true);
    }
    if (_handAnimation && _handAnimation->Hand())
        Tween::Tweens::Scale(_handAnimation->Hand(), _maxScaleHand, 0.3f);
    SetFingerHint(false);
    if (_handAnimation)
        _handAnimation->PlayAnimationUpgradePower();
    // Locking the health button fixes the order, damage first and then health, which the two click
    // handlers rely on.
    if (_upgradeHealth)
        _upgradeHealth->SetInteractable(false);
}

// Ends the first step by swapping which button can be clicked, so a second damage purchase cannot
// use up the coins meant for health.
void TutorialUpgradePlayer::ClickButtonUpgradeDamage() {
    if (_upgradeDamage)
        _upgradeDamage->SetInteractable(false);
    if (_upgradeHealth)
        _upgradeHealth->SetInteractable(true);
    if (_handAnimation)
        _handAnimation->SwitchAnimation();
    if (_hint)
        _hint->SetText(HealthHint);
    // The lesson counts as done from here: a player who leaves before the health step does not get
    // it again. UpgradeReminer reads the same key and may show its own hands from its next update
    // on.
    Engine::Settings::SetString(UpgradeReminer::TutorialKey, "Yes");
}

// Ends the lesson and undoes what ShowRoutine and the damage step changed.
void TutorialUpgradePlayer::ClickButtonUpgradeHealth() {
    if (_handAnimation) {
        _handAnimation->KillAnimation();
        // Scaling to zero hides the hand while its object stays active.
        if (Engine::Transform* hand = _handAnimation->Hand())
            hand->SetLocalScale(Engine::Vector3::Zero());
    }
    if (_background)
        Tween::Tweens::Fade(_background.Get(), 0.0f, 0.5f);
    // The damage step locked this button, so it has to be released here.
    if (_upgradeDamage)
        _upgradeDamage->SetInteractable(true);
    SetFingerHint(true);
    SetDragArea(true);
    if (_hint)
        _hint->GetSceneObject()->SetActive(false);
    // Without these two calls, later purchases on the same buttons would run the lesson's steps
    // again.
    if (_upgradeDamage)
        _upgradeDamage->onClick.Unsubscribe(this, &TutorialUpgradePlayer::ClickButtonUpgradeDamage);
    if (_upgradeHealth)
        _upgradeHealth->onClick.Unsubscribe(this, &TutorialUpgradePlayer::ClickButtonUpgradeHealth);
    _running = false;
}
