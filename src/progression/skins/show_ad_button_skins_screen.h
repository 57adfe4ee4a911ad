// The skins screen's button that grants coins for a rewarded ad.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "progression/skins/skins_screen_view.h"

namespace SDK::Ads {
class RewardedAdButton;
}

namespace Core::Skins {

class ShowAdButtonSkinsScreen final : public Engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    /// Arms the ad button's result; the ad button shows the ad on the same press.
    void ShowAd();
    void AdsCallback(bool result);

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<SDK::Ads::RewardedAdButton> _adButton;
    Engine::Ref<SkinsScreenView> _skinsScreenView;
};

} // namespace Core::Skins
