// One cell of the skins screen: the skin's picture or placeholder, its ad counter or price, worn or not.
#pragma once

#include <functional>

#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "progression/coins/coin_manager.h"
#include "progression/coins/coin_manager_saver.h"
#include "progression/skins/skins_unlocking_sequence.h"

namespace SDK::Ads {
class RewardedAdButton;
}

namespace Core::Skins {

class SkinsScreenView;

/// The cell's own UI button runs `OnClick`; a rewarded ad button on the same object pays for unowned skins.
class SkinsScreenViewCell final : public Engine::Behaviour {
public:
    using Clicked = std::function<void(int)>;

    /// Skins at these indices take three rewarded ads.
    static constexpr int FirstMultiShowerSkin = 7;
    static constexpr int LastMultiShowerSkin = 10;
    static constexpr int AdsForMultiShowerSkin = 3;

    /// `skin` must outlive the cell (it is an entry of the skin list asset).
    void Initialize(const UnlockingSkin* skin, int skinIndex, Clicked onClicked);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowAsUnlocked();
    void ShowAsLocked();
    void ShowAsInactive();
    void ShowAsActive();
    /// Coin skins that are available and not bought: the buy button follows the balance.
    void UpdateOpportunityBuy();
    void BuyProduct();
    void OnClick();
    void AdsCallback(bool result);

    const UnlockingSkin* Skin() const { return _skin; }
    int SkinIndex() const { return _skinIndex; }
    bool IsCanBuy() const { return _isCanBuy; }
    int CounterAdShow() const { return _counterAdShow; }

private:
    static const Reflect::Registrar _registration;

    void CheckAdCouner();
    void SetAds();
    void DisableButtonBuy();
    bool IsOwned() const;
    bool IsAvailable() const;
    SDK::Ads::RewardedAdButton* AdButton() const;

    Engine::Ref<Engine::Image> _activeBackground;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Image> _questionMark;
    Engine::Ref<Engine::SceneObject> _showAdIcon;
    Engine::Ref<Engine::SceneObject> _buyPanel;
    Engine::Ref<Engine::Text> _priceDisplay;
    Engine::Ref<Engine::Image> _priceImage;
    Engine::Ref<Engine::Button> _buyButton;
    Engine::Color _priceImageLocked{0.55f, 0.55f, 0.6f, 1.0f};
    Engine::Color _priceImageActive{1.0f, 0.8f, 0.2f, 1.0f};
    Engine::Ref<Engine::SceneObject> _counterAdShowPanel;
    Engine::Ref<Engine::Text> _counterAdShowDisplay;
    Engine::Ref<Engine::SceneObject> _counterLevelPanel;
    Engine::Ref<Engine::Text> _counterLevelDisplay;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Engine::AudioClip> _clickSound;

    Engine::Ref<Coins::CoinManagerSaver> _coinManagerSaver;
    Engine::Ref<Coins::CoinManager> _coinManager;
    Engine::Ref<SkinsScreenView> _skinsScreenView;

    const UnlockingSkin* _skin = nullptr;
    int _price = 0;
    int _index = 0;
    int _skinIndex = 0;
    bool _isCanBuy = false;
    bool _goodsBuy = false;
    int _counterAdShow = 0;
    bool _isMultiShowerSkin = false;
    int _levelSkin = 0;
    Clicked _onClicked;
};

} // namespace Core::Skins
