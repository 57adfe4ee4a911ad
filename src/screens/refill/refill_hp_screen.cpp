// The refill screen.
#include "screens/refill/refill_hp_screen.h"

#include <utility>

#include "battle/final_game.h"
#include "battle/weapons/weapon_controller.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"
#include "rewarded_ads/rewarded_ad_button.h"
#include "screens/countdown/count_down_ring.h"

// Runs one refill offer from OpenWindow to CloseWindow, with _open marking that span. Without a
// loaded ad the offer closes at once; otherwise the Ask routine counts down and closes it, unless
// ShowAd stops the countdown and leaves the closing to OnEarnReward. CloseWindow is where the game
// resumes and the battle looks at the health again.
const Reflect::Registrar RefillHPScreen::_registration = Reflect::Class<RefillHPScreen>("RefillHPScreen")
                                                             .Base<Engine::Behaviour>()
                                                             .Method("OpenWindow", &RefillHPScreen::OpenWindow)
                                                             .Method("ShowAd", &RefillHPScreen::ShowAd)
                                                             .Field("_window", &RefillHPScreen::_window)
                                                             .Field("_maxAskTime", &RefillHPScreen::_maxAskTime)
                                                             .Field("_fillImage", &RefillHPScreen::_fillImage);

namespace {

Core::Battle::Weapons::WeaponController* Weapon() {
    return Engine::SceneManager::FindObjectOfType<Core::Battle::Weapons::WeaponController>();
}

} // namespace

void RefillHPScreen::OpenWindow() {
    GetSceneObject()->SetActive(true);
    // Set before the ad check, because CloseWindow returns at once while _open is false and the
    // time scale would then stay at 0.
    _open = true;
    if (auto* weapon = Weapon())
        weapon->StopSound();
    if (!SDK::Ads::RewardedAdButton::IsRewardedAdLoaded()) {
        CloseWindow();
        return;
    }
    if (_window)
        _window->SetActive(true);
    // A countdown left from an earlier opening would close this offer too early, so it is stopped
    // before a new one starts.
    StopAsking();
    _ask = StartRoutine(Ask());
}

Engine::Routine RefillHPScreen::Ask() {
    co_await Core::UI::CountDownRing(_fillImage, _maxAskTime);
    // The handle is emptied first, so StopAsking inside CloseWindow finds nothing and the routine
    // does not stop itself while it is still running.
    _ask = {};
    CloseWindow();
}

void RefillHPScreen::StopAsking() {
    if (_ask)
        StopRoutine(std::exchange(_ask, {}));
}

void RefillHPScreen::ShowAd() {
    if (!_open)
        return;
    // The ad may well outlast the offer's seconds; closing under it would end the battle before the refill is paid.
    StopAsking();
    if (!_window)
        return;
    if (auto* adButton = _window->GetComponentInChildren<SDK::Ads::RewardedAdButton>(true))
        adButton->SetResultCallback(
            SDK::Ads::RewardedAdButton::ResultCallback::Bind(this, &RefillHPScreen::OnEarnReward));
}

void RefillHPScreen::OnEarnReward(bool result) {
    // A result that arrives after the offer has closed refills nothing.
    if (!_open)
        return;
    if (result) {
        // The refill has to come before CloseWindow, which makes the battle check the health: in
        // the other order the battle would still see it as gone.
        if (auto* battle = Engine::SceneManager::FindObjectOfType<Core::Battle::FinalGame>())
            battle->RefillPlayerHP();
        if (auto* weapon = Weapon())
            weapon->StartSound();
    }
    CloseWindow();
}

void RefillHPScreen::CloseWindow() {
    if (!_open)
        return;
    _open = false;
    StopAsking();
    Engine::Time::SetTimeScale(1.0f);
    if (auto* battle = Engine::SceneManager::FindObjectOfType<Core::Battle::FinalGame>())
        battle->CheckPlayerEndOfBattle();
    if (_window)
        _window->SetActive(false);
}
