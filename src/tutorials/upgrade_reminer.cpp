// The upgrade reminder.
#include "tutorials/upgrade_reminer.h"

#include "platform/engine/settings/settings.h"
#include "platform/tween/tweens.h"

// Keeps the upgrade buttons' frames, shakes and pointing hands in line with the coin balance. The
// start screen's LevelStarting event and both upgrades' events lead to UpdateReminder, which reads
// the balance once and runs the same Update for damage and then for health. Update starts or stops
// the effects through handles kept in the members, so repeated calls build on what is already
// running. OnClosingScreen puts the hands away when the start screen closes.
const Reflect::Registrar UpgradeReminer::_registration =
    Reflect::Class<UpgradeReminer>("UpgradeReminer")
        .Base<Engine::Behaviour>()
        .Field("_upgradeDamage", &UpgradeReminer::_upgradeDamage)
        .Field("_upgradeHealth", &UpgradeReminer::_upgradeHealth)
        .Field("_fireFrameDamage", &UpgradeReminer::_fireFrameDamage)
        .Field("_fireFrameHealth", &UpgradeReminer::_fireFrameHealth)
        .Field("_handToDamage", &UpgradeReminer::_handToDamage)
        .Field("_handToHealth", &UpgradeReminer::_handToHealth)
        .Field("_targetPositions", &UpgradeReminer::_targetPositions)
        .Field("_coinManagerSaver", &UpgradeReminer::_coinManagerSaver)
        .Field("_coinManager", &UpgradeReminer::_coinManager)
        .Field("_healthModification", &UpgradeReminer::_healthModification)
        .Field("_damageModification", &UpgradeReminer::_damageModification)
        .Field("_levelStartScreen", &UpgradeReminer::_levelStartScreen)
        .Field("_maxScaleHand", &UpgradeReminer::_maxScaleHand)
        .Field("_swipeHand", &UpgradeReminer::_swipeHand)
        .Field("_delayShakeButton", &UpgradeReminer::_delayShakeButton)
        .Method("UpdateReminder", &UpgradeReminer::UpdateReminder)
        .Method("AddCoinsForTutorial", &UpgradeReminer::AddCoinsForTutorial);

void UpgradeReminer::Awake() {
    if (_handToDamage)
        _handToDamageStart = _handToDamage->LocalPosition();
    if (_handToHealth)
        _handToHealthStart = _handToHealth->LocalPosition();
}

// A purchase of one upgrade refreshes both buttons, because it changes the balance they share.
void UpgradeReminer::OnEnable() {
    if (auto* screen = _levelStartScreen.Get()) {
        screen->LevelStarting.Subscribe(this, &UpgradeReminer::UpdateReminder);
        screen->ClosingScreen.Subscribe(this, &UpgradeReminer::OnClosingScreen);
    }
    if (_damageModification)
        _damageModification->Upgraded().Subscribe(this, &UpgradeReminer::UpdateReminder);
    if (_healthModification)
        _healthModification->Upgraded().Subscribe(this, &UpgradeReminer::UpdateReminder);
}

// Mirrors OnEnable pair by pair; a subscription left behind would be doubled the next time the
// component is enabled.
void UpgradeReminer::OnDisable() {
    if (auto* screen = _levelStartScreen.Get()) {
        screen->LevelStarting.Unsubscribe(this, &UpgradeReminer::UpdateReminder);
        screen->ClosingScreen.Unsubscribe(this, &UpgradeReminer::OnClosingScreen);
    }
    if (_damageModification)
        _damageModification->Upgraded().Unsubscribe(this, &UpgradeReminer::UpdateReminder);
    if (_healthModification)
        _healthModification->Upgraded().Unsubscribe(this, &UpgradeReminer::UpdateReminder);
}

void UpgradeReminer::UpdateReminder() {
    // The balance and both costs are needed; if one source is missing, nothing is changed and the
    // start screen's button check is skipped too.
    if (!_coinManagerSaver || !_damageModification || !_healthModification)
        return;
    // Each upgrade is measured against the whole balance. With 100 coins and costs of 60 and 70,
    // both buttons are marked although only one can be bought; the update after the purchase
    // corrects the other.
    const int coins = _coinManagerSaver->GetCoins();
    const bool tutorialDone = Engine::Settings::HasKey(TutorialKey);
    // The tween handle, the routine handle and the flag go in by reference, so Update changes the
    // members themselves. The number before the cost is the index into _targetPositions.
    Update({_upgradeDamage.Get(),
            _fireFrameDamage.Get(),
            _handToDamage.Get(),
            _moveHandToDamage,
            _shakeButtonDamage,
            _shakeDamageStarted,
            {0, 185, 0},
            0,
            _damageModification->Cost()},
           coins, tutorialDone);
    Update({_upgradeHealth.Get(),
            _fireFrameHealth.Get(),
            _handToHealth.Get(),
            _moveHandToHealth,
            _shakeButtonHealth,
            _shakeHealthStarted,
            {0, -200, 0},
            1,
            _healthModification->Cost()},
           coins, tutorialDone);
    // Comes after both updates, so the screen checks its buttons once the reminders are settled.
    if (_levelStartScreen)
        _levelStartScreen->CheckButtonsUpgrade();
}

// Works from how many upgrades the balance pays for, rounded down. At a cost of 100, 99 coins give
// 0 and clear the effects, 150 give 1 and show the frame, and 250 give 2, which also allows the
// hand.
void UpgradeReminer::Update(const Reminder& r, int coins, bool tutorialDone) {
    // A cost of nothing (a table without entries) would divide by zero: nothing to remind of then.
    const int affordable = r.cost > 0 ? coins / r.cost : 0;
    // The hand waits for the stored tutorial key, so it does not compete with the lesson's own
    // hand. A swipe already running is left alone, or every update would throw it back to its
    // start. The size check guards the index, since _targetPositions is a registered field and may
    // hold fewer entries than its default.
    if (tutorialDone && affordable > 1 && !r.handTween && r.hand && r.target < _targetPositions.size()) {
        r.handTween.Kill();
        // The position is set before the tween is made, because the swipe starts from there and
        // returns there on each restart. The scale has to be set as well, since the hand may have
        // been shrunk to zero earlier.
        r.hand->SetLocalPosition(r.handStart);
        r.hand->SetLocalScale(Engine::Vector3::One() * _maxScaleHand);
        r.handTween = Tween::Tweens::LocalMove(r.hand, _targetPositions[r.target], _swipeHand)
                          .SetEase(Tween::Ease::Linear)
                          .SetLoops(-1, Tween::LoopType::Restart);
    }
    if (affordable <= 0) {
        if (r.frame)
            r.frame->SetActive(false);
        if (r.shake) {
            StopRoutine(r.shake);
            r.shake = {};
        }
        // The swipe is ended before the hand shrinks away, so that it no longer moves while it
        // disappears.
        r.handTween.Kill();
        if (r.hand)
            Tween::Tweens::Scale(r.hand, 0.0f, 0.3f);
    } else {
        if (r.frame)
            r.frame->SetActive(true);
        // UpdateReminder can also be called directly, not just through the events, so the
        // component may be disabled at this point; no routine is started then.
        if (!r.shakeStarted && r.button && IsActiveAndEnabled()) {
            r.shakeStarted = true;
            r.shake = StartRoutine(ShakeButton(r.button));
        }
    }
}

Engine::Routine UpgradeReminer::ShakeButton(Engine::Button* button) {
    // The reference is held across the waits and tested after each one, so the endless loop
    // finishes once the button is gone.
    Engine::Ref<Engine::Button> target(button);
    for (;;) {
        co_await Engine::WaitSeconds{_delayShakeButton};
        if (!target)
            co_return;
        // Four yoyo legs of 0.15 seconds go up, down, up and down, 0.6 seconds in all. The even
        // count brings the button back to its starting scale; an odd one would leave it enlarged.
        // With the default delay of 3 seconds, one shake is over well before the next.
        Tween::Tweens::Scale(target->GetTransform(), 1.05f, 0.15f).SetLoops(4, Tween::LoopType::Yoyo);
    }
}

// The hands are shrunk rather than deactivated; Update gives them their scale back when it next
// starts a swipe.
void UpgradeReminer::OnClosingScreen() {
    _moveHandToDamage.Kill();
    _moveHandToHealth.Kill();
    if (_handToDamage)
        Tween::Tweens::Scale(_handToDamage.Get(), 0.0f, 0.3f);
    if (_handToHealth)
        Tween::Tweens::Scale(_handToHealth.Get(), 0.0f, 0.3f);
}

// Adds each upgrade's current cost, so costs of 50 and 40 raise the balance by 90, enough for one
// of each in either order. The costs are read at the time of the call, so it has to come before
// the purchases it pays for.
void UpgradeReminer::AddCoinsForTutorial() {
    if (_coinManager && _damageModification && _healthModification) {
        _coinManager->AddAndShowUI(_damageModification->Cost());
        _coinManager->AddAndShowUI(_healthModification->Cost());
    }
    // Refreshes the frames for the new balance, since this class listens to purchases and the
    // start screen but not to added coins.
    UpdateReminder();
}
