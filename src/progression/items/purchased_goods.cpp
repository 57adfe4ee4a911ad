// A head sold for coins.
#include "progression/items/purchased_goods.h"

#include "platform/engine/core/scene_manager.h"
#include "platform/engine/settings/settings.h"
#include "progression/items/item_selector_window.h"

namespace Core::Items {

// Sells one head for coins and remembers the sale as a settings key built from the head's index.
// Start shows the price and hides the purchase controls if that key already exists. A press runs
// BuyProduct, which checks the balance again, charges it, tells the heads window and stores the
// key. The tint and the can-buy flag both come from UpdateOpportunityBuy, which has to run again
// after each balance change to stay current.
const Reflect::Registrar PurchasedGoods::_registration =
    Reflect::Class<PurchasedGoods>("Core::Items::PurchasedGoods")
        .Base<Engine::Behaviour>()
        .Method("BuyProduct", &PurchasedGoods::BuyProduct)
        .Field("_coinManagerSaver", &PurchasedGoods::_coinManagerSaver)
        .Field("_coinManager", &PurchasedGoods::_coinManager)
        .Field("_headsWindow", &PurchasedGoods::_headsWindow)
        .Field("_priceDisplay", &PurchasedGoods::_priceDisplay)
        .Field("_priceImage", &PurchasedGoods::_priceImage)
        .Field("_price", &PurchasedGoods::_price)
        .Field("_index", &PurchasedGoods::_index)
        .Field("_priceImageLocked", &PurchasedGoods::_priceImageLocked)
        .Field("_priceImageActive", &PurchasedGoods::_priceImageActive)
        .Field("_buyButton", &PurchasedGoods::_buyButton);

// Index 2 gives "BuyHead2". Changing the format would orphan the purchases already stored.
std::string PurchasedGoods::BoughtKey(int index) {
    return PlayerPrefsHead + std::to_string(index);
}

void PurchasedGoods::Awake() {
    if (_buyButton)
        _buyButton->onClick.Subscribe(this, &PurchasedGoods::BuyProduct);
}

void PurchasedGoods::OnDestroy() {
    if (_buyButton)
        _buyButton->onClick.Unsubscribe(this, &PurchasedGoods::BuyProduct);
}

void PurchasedGoods::Start() {
    // A reference set on the component wins; the scene is searched only when the field is empty.
    if (!_coinManagerSaver)
        _coinManagerSaver = Engine::SceneManager::FindObjectOfType<Coins::CoinManagerSaver>();
    if (!_coinManager)
        _coinManager = Engine::SceneManager::FindObjectOfType<Coins::CoinManager>();
    if (_priceDisplay)
        _priceDisplay->SetText(std::to_string(_price));
    if (_priceImage)
        _priceImage->SetColor(_priceImageLocked);
    if (Engine::Settings::HasKey(BoughtKey(_index)))
        DisableButtonBuy();
    UpdateOpportunityBuy();
}

void PurchasedGoods::UpdateOpportunityBuy() {
    const int balance = _coinManagerSaver ? _coinManagerSaver->GetCoins() : 0;
    // At a price of 300, a balance of 300 qualifies and 299 does not. Ownership blocks the
    // purchase but not the tint below, which follows the balance alone.
    _isCanBuy = balance >= _price && !Engine::Settings::HasKey(BoughtKey(_index));
    if (_priceImage)
        _priceImage->SetColor(balance >= _price ? _priceImageActive : _priceImageLocked);
}

void PurchasedGoods::BuyProduct() {
    UpdateOpportunityBuy();
    if (!_isCanBuy)
        return;
    if (_coinManager)
        _coinManager->AddAndShowUI(-_price);
    if (_headsWindow)
        _headsWindow->ActiveItemByIndex(_index);
    DisableButtonBuy();
    // Ownership is tested with HasKey, so the key's presence counts, not its value. It is written
    // before the window refresh below, so a check made during that refresh finds the head owned.
    Engine::Settings::SetInt(BoughtKey(_index), 1);
    Engine::Settings::Save();
    _isCanBuy = false;
    if (_headsWindow)
        _headsWindow->UpdateOpportunityBuyProduct();
}

void PurchasedGoods::DisableButtonBuy() {
    if (_priceImage)
        _priceImage->SetEnabled(false);
    if (_priceDisplay)
        _priceDisplay->SetEnabled(false);
    if (_buyButton)
        _buyButton->SetEnabled(false);
}

} // namespace Core::Items
