// Coins for a rewarded ad on the skins screen.
#include "progression/skins/show_ad_button_skins_screen.h"

#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/button.h"
#include "rewarded_ads/rewarded_ad_button.h"

namespace Core::Skins {

// Turns a watched rewarded ad into coins on the skins screen. A press runs ShowAd, which only
// hands AdsCallback to the ad button, and a successful result then starts the view's AddMoney
// routine. A failed result grants nothing.
const Reflect::Registrar ShowAdButtonSkinsScreen::_registration =
    Reflect::Class<ShowAdButtonSkinsScreen>("Core::Skins::ShowAdButtonSkinsScreen")
        .Base<Engine::Behaviour>()
        .Method("ShowAd", &ShowAdButtonSkinsScreen::ShowAd)
        .Field("_adButton", &ShowAdButtonSkinsScreen::_adButton)
        .Field("_skinsScreenView", &ShowAdButtonSkinsScreen::_skinsScreenView);

void ShowAdButtonSkinsScreen::Awake() {
    // An assigned ad button takes precedence; otherwise the one on this same object is used.
    if (!_adButton)
        _adButton = GetComponent<SDK::Ads::RewardedAdButton>();
    if (auto* button = GetComponent<Engine::Button>())
        button->onClick.Subscribe(this, &ShowAdButtonSkinsScreen::ShowAd);
}

void ShowAdButtonSkinsScreen::OnDestroy() {
    if (auto* button = GetComponent<Engine::Button>())
        button->onClick.Unsubscribe(this, &ShowAdButtonSkinsScreen::ShowAd);
}

void ShowAdButtonSkinsScreen::ShowAd() {
    if (_adButton)
        _adButton->SetResultCallback(
            SDK::Ads::RewardedAdButton::ResultCallback::Bind(this, &ShowAdButtonSkinsScreen::AdsCallback));
}

void ShowAdButtonSkinsScreen::AdsCallback(bool result) {
    // AddMoney only returns the routine, and it has to be started to run. Starting it on the view
    // makes the view its owner, not this button.
    if (result && _skinsScreenView)
        _skinsScreenView->StartRoutine(_skinsScreenView->AddMoney());
}

} // namespace Core::Skins
