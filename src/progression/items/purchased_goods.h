// A head sold for coins in the heads window: its price, the buy button and the bought flag.
#pragma once

#include <string>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "progression/coins/coin_manager.h"
#include "progression/coins/coin_manager_saver.h"

namespace Core::Items {

class ItemSelectorWindow;

class PurchasedGoods final : public Engine::Behaviour {
public:
    static constexpr const char* PlayerPrefsHead = "BuyHead";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The price tint and whether a press buys, from the current balance.
    void UpdateOpportunityBuy();
    /// Nothing unless the balance covers the price; the head is then owned, not worn.
    void BuyProduct();

    bool IsCanBuy() const { return _isCanBuy; }
    int Index() const { return _index; }
    static std::string BoughtKey(int index);

private:
    static const Reflect::Registrar _registration;

    void DisableButtonBuy();

    Engine::Ref<Coins::CoinManagerSaver> _coinManagerSaver;
    Engine::Ref<Coins::CoinManager> _coinManager;
    Engine::Ref<ItemSelectorWindow> _headsWindow;
    Engine::Ref<Engine::Text> _priceDisplay;
    Engine::Ref<Engine::Image> _priceImage;
    int _price = 300;
    int _index = 2;
    Engine::Color _priceImageLocked{0.55f, 0.55f, 0.6f, 1.0f};
    Engine::Color _priceImageActive{1.0f, 0.8f, 0.2f, 1.0f};
    Engine::Ref<Engine::Button> _buyButton;
    bool _isCanBuy = false;
};

} // namespace Core::Items
