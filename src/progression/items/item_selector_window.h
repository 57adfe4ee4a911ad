// The heads or weapons window: choosing the worn item among the owned ones, and coins for a rewarded ad.
#pragma once

#include <vector>

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/routine.h"
#include "platform/engine/ui/text.h"
#include "progress_store/item_types.h"
#include "progression/coins/coin_manager.h"
#include "progression/coins/ui_coin_manager.h"
#include "progression/items/item_cell.h"

namespace Core::Player::Animation {
class HeadsController;
}
namespace Core::Battle::Weapons {
class WeaponController;
}

namespace Core::Items {

class PurchasedGoods;

class ItemSelectorWindow final : public Engine::Behaviour {
public:

    void Awake() override;
    void Start() override;

    int CountCell() const { return static_cast<int>(_itemCells.size()); }
    /// Wears item `index` when it is owned; the creature re-reads its worn items whatever the state.
    void InteractWithItem(int index);
    /// Arms the window's ad button with `EarnReward`; the ad button shows the ad on the same press.
    void ShowRewardedAd();
    void EarnReward(bool result);
    Engine::Routine AddMoney();
    /// Developer action: every cell shown worn, every item stored owned.
    void OpenCells();
    /// Item `index` becomes owned (not worn).
    void ActiveItemByIndex(int index);
    void UpdateOpportunityBuyProduct();
    void OpenWindow();
    void CloseWindow();

    Zeph::Data::ItemClass ItemClass() const { return _itemClass; }
    ItemCell* CellAt(int index) const;

private:
    static const Reflect::Registrar _registration;

    void ReapplyWornItems();

    Zeph::Data::ItemClass _itemClass = Zeph::Data::ItemClass::Heads;
    std::vector<Engine::Ref<ItemCell>> _itemCells;
    Engine::Ref<Coins::UICoinManager> _uICoinManager;
    Engine::Ref<Coins::CoinManager> _coinManager;
    int _coins = 150;
    std::vector<Engine::Ref<PurchasedGoods>> _purchasedGoods;
    Engine::Ref<Engine::Text> _coinsDisplay;
    Engine::Ref<Player::Animation::HeadsController> _headsController;
    Engine::Ref<Battle::Weapons::WeaponController> _weaponController;
    bool _cellsBound = false;
};

} // namespace Core::Items
