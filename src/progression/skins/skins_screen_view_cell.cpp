// A cell of the skins screen.
#include "progression/skins/skins_screen_view_cell.h"

#include "platform/engine/core/scene_manager.h"
#include "platform/engine/settings/settings.h"
#include "platform/text/format.h"
#include "progress_store/data.h"
#include "progression/skins/skins_screen_model.h"
#include "progression/skins/skins_screen_view.h"
#include "rewarded_ads/rewarded_ad_button.h"

namespace Core::Skins {

// Runs one cell of the skins screen, from locked picture to worn skin. Initialize binds the cell
// to a skin and takes either the coin path or the ad-counter path, and Start then finds the coin
// objects and sets the buy button. Purchases and rewarded ads both end in AdsCallback, which
// stores progress and calls the click handler handed to Initialize. Ownership, ad counts and
// purchases live in stored data and settings, so the display is rebuilt from them. Initialize has
// to run before a cell can count as available, because availability needs both the skin and the
// parent view.
const Reflect::Registrar SkinsScreenViewCell::_registration =
    Reflect::Class<SkinsScreenViewCell>("Core::Skins::SkinsScreenViewCell")
        .Base<Engine::Behaviour>()
        .Method("OnClick", &SkinsScreenViewCell::OnClick)
        .Method("BuyProduct", &SkinsScreenViewCell::BuyProduct)
        .Field("_activeBackground", &SkinsScreenViewCell::_activeBackground)
        .Field("_background", &SkinsScreenViewCell::_background)
        .Field("_icon", &SkinsScreenViewCell::_icon)
        .Field("_questionMark", &SkinsScreenViewCell::_questionMark)
        .Field("_showAdIcon", &SkinsScreenViewCell::_showAdIcon)
        .Field("_buyPanel", &SkinsScreenViewCell::_buyPanel)
        .Field("_priceDisplay", &SkinsScreenViewCell::_priceDisplay)
        .Field("_priceImage", &SkinsScreenViewCell::_priceImage)
        .Field("_buyButton", &SkinsScreenViewCell::_buyButton)
        .Field("_priceImageLocked", &SkinsScreenViewCell::_priceImageLocked)
        .Field("_priceImageActive", &SkinsScreenViewCell::_priceImageActive)
        .Field("_counterAdShowPanel", &SkinsScreenViewCell::_counterAdShowPanel)
        .Field("_counterAdShowDisplay", &SkinsScreenViewCell::_counterAdShowDisplay)
        .Field("_counterLevelPanel", &SkinsScreenViewCell::_counterLevelPanel)
        .Field("_counterLevelDisplay", &SkinsScreenViewCell::_counterLevelDisplay)
        .Field("_audioSource", &SkinsScreenViewCell::_audioSource)
        .Field("_clickSound", &SkinsScreenViewCell::_clickSound);

namespace {
// An unset reference is skipped, so a cell layout may leave out any of these parts.
void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}
// Switches only the graphic component; its scene object stays active, unlike with Show.
template <class G>
void Enable(const Engine::Ref<G>& graphic, bool enabled) {
    if (graphic)
        graphic->SetEnabled(enabled);
}
} // namespace

// The cell's own button and the buy button are separate: the first wears a skin or prepares an ad,
// the second spends coins.
void SkinsScreenViewCell::Awake() {
    if (auto* button = GetComponent<Engine::Button>())
        button->onClick.Subscribe(this, &SkinsScreenViewCell::OnClick);
    if (_buyButton)
        _buyButton->onClick.Subscribe(this, &SkinsScreenViewCell::BuyProduct);
}

// Mirrors Awake, so neither button keeps a handler to a destroyed cell.
void SkinsScreenViewCell::OnDestroy() {
    if (auto* button = GetComponent<Engine::Button>())
        button->onClick.Unsubscribe(this, &SkinsScreenViewCell::OnClick);
    if (_buyButton)
        _buyButton->onClick.Unsubscribe(this, &SkinsScreenViewCell::BuyProduct);
}

// Looked up at each call and null when the object has no such component, so callers test the
// result.
SDK::Ads::RewardedAdButton* SkinsScreenViewCell::AdButton() const {
    return GetComponent<SDK::Ads::RewardedAdButton>();
}

// BuyProduct sets the same stored flag, so despite its name it covers skins bought with coins as
// well.
bool SkinsScreenViewCell::IsOwned() const {
    return Zeph::Data::Data::GetSkinAdShown(_skinIndex);
}

// False until Initialize has supplied a skin and a view has been found; the unlock rule itself
// belongs to the view.
bool SkinsScreenViewCell::IsAvailable() const {
    return _skin && _skinsScreenView && _skinsScreenView->IsUnlocked(*_skin);
}

// The index and click handler are stored before the null check, so a cell without a skin still
// reports its index. The view must be found before CheckAdCouner runs, otherwise IsAvailable is
// false and the cell is drawn as locked.
void SkinsScreenViewCell::Initialize(const UnlockingSkin* skin, int skinIndex, Clicked onClicked) {
    _skin = skin;
    _index = skinIndex;
    _skinIndex = skinIndex;
    _onClicked = std::move(onClicked);
    // Found here too, not only at the start: the view refreshes the cells before they start.
    if (!_skinsScreenView)
        _skinsScreenView = GetSceneObject()->GetComponentInParent<SkinsScreenView>(true);
    if (!skin)
        return;
    if (_icon)
        _icon->SetSprite(skin->Icon());
    // A skin without its own placeholder keeps the picture already set on the cell.
    if (_questionMark && skin->QuestionMark())
        _questionMark->SetSprite(skin->QuestionMark());
    _levelSkin = skin->UnlockingLevel();
    // Both ends are included: indices 7 and 10 need three ads, 6 and 11 need one.
    _isMultiShowerSkin = skinIndex >= FirstMultiShowerSkin && skinIndex <= LastMultiShowerSkin;
    // Coin skins switch off the ad button and return here, so no ad counter is set up for them.
    if (skin->CanBuy()) {
        if (_showAdIcon)
            if (auto* image = _showAdIcon->GetComponent<Engine::Image>())
                image->SetEnabled(false);
        _goodsBuy = true;
        Show(_buyPanel, true);
        Show(_showAdIcon, false);
        if (SDK::Ads::RewardedAdButton* adButton = AdButton())
            adButton->SetEnabled(false);
        _price = skin->Price();
        if (_priceDisplay)
            _priceDisplay->SetText(std::to_string(_price));
        return;
    }
    Show(_buyPanel, false);
    // Skin 0 has no ad counter, and its availability is not checked here.
    if (skinIndex != 0)
        CheckAdCouner();
}

// Rebuilds the ad counter from settings. Unavailable skins are drawn as locked first, since
// ShowAsLocked hides the counter panel.
void SkinsScreenViewCell::CheckAdCouner() {
    if (!IsAvailable()) {
        ShowAsLocked();
        return;
    }
    if (_isMultiShowerSkin) {
        const std::string key = SkinsScreenModel::BruteAdsThreeTimesKey(_skinIndex);
        if (Engine::Settings::HasKey(key)) {
            const int count = Engine::Settings::GetInt(key);
            // A stored count of 2 shows "2/3" and is copied to _counterAdShow, so the next ad
            // continues from it; a count of 3 hides the panel.
            if (count >= AdsForMultiShowerSkin) {
                Show(_counterAdShowPanel, false);
            } else {
                Show(_counterAdShowPanel, true);
                _counterAdShow = count;
                if (_counterAdShowDisplay)
                    _counterAdShowDisplay->SetText(Text::Format("{0}/3", count));
            }
        } else {
            Show(_counterAdShowPanel, true);
            _counterAdShow = 0;
            // Writing the zero creates the key, so later calls take the branch above.
            Engine::Settings::SetInt(key, 0);
        }
        return;
    }
    // For single-ad skins the presence of the key is what counts; its value is not read.
    if (Engine::Settings::HasKey(SkinsScreenModel::BruteAdsKey(_skinIndex))) {
        Show(_counterAdShowPanel, false);
    } else {
        Show(_counterAdShowPanel, true);
        if (_counterAdShowDisplay)
            _counterAdShowDisplay->SetText("0/1");
    }
}

// Runs after Initialize may already have found the view, so the searches for it only fill a gap:
// first among the parents, then in the whole scene.
void SkinsScreenViewCell::Start() {
    if (!_skinsScreenView)
        _skinsScreenView = GetSceneObject()->GetComponentInParent<SkinsScreenView>(true);
    if (!_skinsScreenView)
        _skinsScreenView = Engine::SceneManager::FindObjectOfType<SkinsScreenView>();
    _coinManager = Engine::SceneManager::FindObjectOfType<Coins::CoinManager>();
    _coinManagerSaver = Engine::SceneManager::FindObjectOfType<Coins::CoinManagerSaver>();
    // Starts from the locked look because UpdateOpportunityBuy returns without touching the button
    // when the skin is unavailable or not sold for coins.
    if (_buyButton)
        _buyButton->SetEnabled(false);
    if (_priceImage)
        _priceImage->SetColor(_priceImageLocked);
    if (Engine::Settings::HasKey(SkinsScreenModel::BuySkinKey(_index)))
        DisableButtonBuy();
    UpdateOpportunityBuy();
}

// On the early return the button, colour and _isCanBuy keep their former values. Otherwise the
// balance must reach the price: with a price of 100, 100 coins enable the button and 99 do not.
// Without a saver the balance counts as 0.
void SkinsScreenViewCell::UpdateOpportunityBuy() {
    if (!_goodsBuy || !IsAvailable() || Engine::Settings::HasKey(SkinsScreenModel::BuySkinKey(_index)))
        return;
    const int balance = _coinManagerSaver ? _coinManagerSaver->GetCoins() : 0;
    _isCanBuy = balance >= _price;
    if (_priceImage)
        _priceImage->SetColor(_isCanBuy ? _priceImageActive : _priceImageLocked);
    if (_buyButton)
        _buyButton->SetEnabled(_isCanBuy);
}

// Removes the price and blocks the button but leaves the buy panel itself shown.
void SkinsScreenViewCell::DisableButtonBuy() {
    Enable(_priceImage, false);
    Enable(_priceDisplay, false);
    if (_buyButton)
        _buyButton->SetEnabled(false);
}

// Takes the coins, then reuses the path of a watched ad to hand over the skin, and finally stores
// the purchase. The _isCanBuy test stops presses before the skin is affordable and after it was
// bought.
void SkinsScreenViewCell::BuyProduct() {
    if (!_isCanBuy)
        return;
    // Checked again at the press: the balance may have changed since the button was last refreshed.
    if (_coinManagerSaver && _coinManagerSaver->GetCoins() < _price) {
        UpdateOpportunityBuy();
        return;
    }
    if (_audioSource && _clickSound)
        _audioSource->PlayOneShot(_clickSound.Get());
    // The price is passed as a negative amount, so a price of 150 adds -150 coins.
    if (_coinManager)
        _coinManager->AddAndShowUI(-_price);
    AdsCallback(true);
    Zeph::Data::Data::SaveSkinAdShown(_skinIndex, true);
    DisableButtonBuy();
    _isCanBuy = false;
    // This key is what Start and UpdateOpportunityBuy look for. It is stored before the view is
    // told, so refreshing this cell afterwards cannot enable its button again.
    Engine::Settings::SetInt(SkinsScreenModel::BuySkinKey(_index), 1);
    Engine::Settings::Save();
    if (_skinsScreenView)
        _skinsScreenView->UpdateOpportunityBuyProduct();
}

// The result callback is bound again at each press, so the ad button reports to this cell. The
// skin is worn at once only when already owned; otherwise that waits for AdsCallback.
void SkinsScreenViewCell::OnClick() {
    if (SDK::Ads::RewardedAdButton* adButton = AdButton())
        adButton->SetResultCallback(
            SDK::Ads::RewardedAdButton::ResultCallback::Bind(this, &SkinsScreenViewCell::AdsCallback));
    if (IsOwned() && _onClicked)
        _onClicked(_skinIndex);
}

// A failed ad changes nothing. Single-ad skins finish on the first success, multi-ad skins only
// once the stored count reaches the limit.
void SkinsScreenViewCell::AdsCallback(bool result) {
    if (!result)
        return;
    if (_isMultiShowerSkin) {
        ++_counterAdShow;
        if (_counterAdShowDisplay)
            _counterAdShowDisplay->SetText(Text::Format("{0}/3", _counterAdShow));
        const std::string key = SkinsScreenModel::BruteAdsThreeTimesKey(_skinIndex);
        // Saved after every ad, so partial progress survives leaving the game. From a count of 1
        // the ad stores 2 and returns below; from 2 it stores 3 and goes on to the click handler.
        Engine::Settings::SetInt(key, _counterAdShow);
        Engine::Settings::Save();
        if (Engine::Settings::GetInt(key) < AdsForMultiShowerSkin)
            return;
        if (_onClicked)
            _onClicked(_skinIndex);
        Show(_counterAdShowPanel, false);
        return;
    }
    Engine::Settings::SetInt(SkinsScreenModel::BruteAdsKey(_skinIndex), 1);
    Engine::Settings::Save();
    Show(_counterAdShowPanel, false);
    if (_onClicked)
        _onClicked(_skinIndex);
}

void SkinsScreenViewCell::ShowAsInactive() {
    Enable(_background, true);
    Enable(_activeBackground, false);
    SetAds();
}

void SkinsScreenViewCell::ShowAsActive() {
    Enable(_background, false);
    Enable(_activeBackground, true);
    SetAds();
}

// Undoes the picture, level panel and button changes of ShowAsLocked; SetAds then decides the ad
// icon and ad button. The backgrounds are left to ShowAsActive and ShowAsInactive.
void SkinsScreenViewCell::ShowAsUnlocked() {
    Enable(_icon, true);
    Enable(_questionMark, false);
    Show(_counterLevelPanel, false);
    if (auto* button = GetComponent<Engine::Button>())
        button->SetInteractable(true);
    SetAds();
}

// Sets the ad parts directly instead of through SetAds, since a locked skin offers no ad whatever
// its stored progress.
void SkinsScreenViewCell::ShowAsLocked() {
    Enable(_background, true);
    Enable(_icon, false);
    Enable(_questionMark, true);
    Show(_showAdIcon, false);
    Show(_counterAdShowPanel, false);
    Show(_counterLevelPanel, true);
    if (_counterLevelDisplay)
        _counterLevelDisplay->SetText(Text::Format("等级 {0}", _levelSkin));
    // A skin that is not available yet can neither be worn nor paid for with an ad.
    if (auto* button = GetComponent<Engine::Button>())
        button->SetInteractable(false);
    if (SDK::Ads::RewardedAdButton* adButton = AdButton())
        adButton->SetActiveStatus(false);
}

// Reads ownership afresh, so calling any of the three states that end here after a purchase or ad
// also updates the ad button.
void SkinsScreenViewCell::SetAds() {
    const bool owned = IsOwned();
    // A coin skin is never paid for with an ad.
    if (SDK::Ads::RewardedAdButton* adButton = AdButton())
        adButton->SetActiveStatus(!owned && !_goodsBuy && IsAvailable());
    Show(_showAdIcon, !_isCanBuy && !owned);
}

} // namespace Core::Skins
