// The heads and weapons windows.
#include "progression/items/item_selector_window.h"

#include <string>

#include "battle/weapons/weapon_controller.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/settings/settings.h"
#include "platform/text/format.h"
#include "player/animation/heads_controller.h"
#include "progress_store/data.h"
#include "progression/flow/store_reward.h"
#include "progression/items/item_notification.h"
#include "progression/items/purchased_goods.h"
#include "rewarded_ads/rewarded_ad_button.h"

namespace Core::Items {

using Zeph::Data::Data;
using Zeph::Data::ItemClass;
using Zeph::Data::ItemState;

namespace {
// Lets the player wear one owned item of a class and earn coins for a rewarded ad. Awake binds the
// cells' buttons to InteractWithItem and Start paints the cells from the stored states; a choice
// then updates cells and store together and makes the creature's controllers check the data again.
// On the ad path ShowRewardedAd arms the button, EarnReward starts the AddMoney routine, and the
// goods are refreshed once the coins are in.
const Reflect::Registrar itemClassRegistration = Reflect::Class<ItemClass>("Zeph::Data::ItemClass")
                                                     .Value("Heads", ItemClass::Heads)
                                                     .Value("Weapons", ItemClass::Weapons);

// Serves the log line in InteractWithItem; a state without its own case reads as Locked.
const char* StateName(ItemState state) {
    switch (state) {
    case ItemState::NeedToWatchAd:
        return "NeedToWatchAd";
    case ItemState::Unlocked:
        return "Unlocked";
    case ItemState::Active:
        return "Active";
    default:
        return "Locked";
    }
}
} // namespace

const Reflect::Registrar ItemSelectorWindow::_registration =
    Reflect::Class<ItemSelectorWindow>("Core::Items::ItemSelectorWindow")
        .Base<Engine::Behaviour>()
        .Method("ShowRewardedAd", &ItemSelectorWindow::ShowRewardedAd)
        .Method("OpenCells", &ItemSelectorWindow::OpenCells)
        .Method("OpenWindow", &ItemSelectorWindow::OpenWindow)
        .Method("CloseWindow", &ItemSelectorWindow::CloseWindow)
        .Field("_itemClass", &ItemSelectorWindow::_itemClass)
        .Field("_itemCells", &ItemSelectorWindow::_itemCells)
        .Field("_uICoinManager", &ItemSelectorWindow::_uICoinManager)
        .Field("_coinManager", &ItemSelectorWindow::_coinManager)
        .Field("_coins", &ItemSelectorWindow::_coins)
        .Field("_purchasedGoods", &ItemSelectorWindow::_purchasedGoods)
        .Field("_coinsDisplay", &ItemSelectorWindow::_coinsDisplay);

void ItemSelectorWindow::Awake() {
    // A second Awake would otherwise bind the buttons again, and one press would run
    // InteractWithItem twice.
    if (_cellsBound)
        return;
    _cellsBound = true;
    for (const Engine::Ref<ItemCell>& cell : _itemCells)
        if (cell && cell->Button()) {
            // The index is copied at binding time, so changing a cell's index later does not
            // change what its button selects.
            const int index = cell->index;
            cell->Button()->onClick.Subscribe(
                Engine::Event<>::Handler::Owned(this, [this, index] { InteractWithItem(index); }));
        }
}

void ItemSelectorWindow::Start() {
    for (const Engine::Ref<ItemCell>& cell : _itemCells)
        if (cell)
            cell->SetState(Data::GetItemState(_itemClass, cell->index));
}

// Matches the cell's own index, not its position in the list; the first match wins, and null means
// that no cell carries the index.
ItemCell* ItemSelectorWindow::CellAt(int index) const {
    for (const Engine::Ref<ItemCell>& cell : _itemCells)
        if (cell && cell->index == index)
            return cell.Get();
    return nullptr;
}

void ItemSelectorWindow::InteractWithItem(int index) {
    // The stored state decides, not the cell's look: after OpenCells a cell looks worn, yet its
    // item is stored as Unlocked and can be chosen.
    const ItemState state = Data::GetItemState(_itemClass, index);
    Engine::Debug::Log(std::to_string(index) + ", " + StateName(state));
    // With item 0 worn and item 2 owned, a press on 2 sets cell 0 and its record back to Unlocked,
    // clears any other worn record, then makes 2 Active in cell and store. The new item has to be
    // saved last, or the clearing would take it off again.
    if (state == ItemState::Unlocked) {
        for (const Engine::Ref<ItemCell>& cell : _itemCells)
            if (cell && cell->currentState == ItemState::Active) {
                cell->SetState(ItemState::Unlocked);
                Data::SaveItemState(_itemClass, cell->index, ItemState::Unlocked);
            }
        // The store may hold a worn item that has no cell (or whose cell was not refreshed): it goes too.
        Data::UnactiveAllItems(_itemClass);
        if (ItemCell* cell = CellAt(index))
            cell->SetState(ItemState::Active);
        Data::SaveItemState(_itemClass, index, ItemState::Active);
        Engine::Settings::Save();
    }
    ReapplyWornItems();
}

void ItemSelectorWindow::ReapplyWornItems() {
    // The controllers are searched for on first use and kept; one that was not found is searched
    // for again at the next call.
    if (!_headsController)
        _headsController = Engine::SceneManager::FindObjectOfType<Player::Animation::HeadsController>();
    if (!_weaponController)
        _weaponController = Engine::SceneManager::FindObjectOfType<Battle::Weapons::WeaponController>();
    if (_headsController)
        _headsController->CheckData();
    if (_weaponController)
        _weaponController->CheckData();
}

void ItemSelectorWindow::ShowRewardedAd() {
    std::vector<SDK::Ads::RewardedAdButton*> buttons;
    GetSceneObject()->GetComponentsInChildren(buttons, true);
    // Only the first ad button found gets the callback; without one, nothing is armed.
    if (!buttons.empty())
        buttons.front()->SetResultCallback(
            SDK::Ads::RewardedAdButton::ResultCallback::Bind(this, &ItemSelectorWindow::EarnReward));
}

void ItemSelectorWindow::EarnReward(bool result) {
    if (result)
        StartRoutine(AddMoney());
}

Engine::Routine ItemSelectorWindow::AddMoney() {
    // The refresh follows the coins, so the goods are judged by the new balance. The lambda holds
    // a plain pointer to the window, which must still exist when it runs.
    return GrantStoreReward(_uICoinManager, _coinManager, _coins, [this] { UpdateOpportunityBuyProduct(); });
}

void ItemSelectorWindow::OpenCells() {
    for (const Engine::Ref<ItemCell>& cell : _itemCells)
        if (cell) {
            // The next choice of an owned item turns these cells back to Unlocked, because
            // InteractWithItem resets each cell whose currentState is Active.
            cell->SetState(ItemState::Active);
            Data::SaveItemState(_itemClass, cell->index, ItemState::Unlocked);
        }
}

void ItemSelectorWindow::ActiveItemByIndex(int index) {
    // An item without a cell is still stored as owned and saved.
    if (ItemCell* cell = CellAt(index))
        cell->SetState(ItemState::Unlocked);
    Data::SaveItemState(_itemClass, index, ItemState::Unlocked);
    Engine::Settings::Save();
}

void ItemSelectorWindow::UpdateOpportunityBuyProduct() {
    for (const Engine::Ref<PurchasedGoods>& goods : _purchasedGoods)
        if (goods)
            goods->UpdateOpportunityBuy();
}

void ItemSelectorWindow::OpenWindow() {
    GetTransform()->SetAsLastSibling();
    GetSceneObject()->SetActive(true);
    if (_itemClass == ItemClass::Heads) {
        // Only the heads window writes its reward amount, "+150" with the default `_coins`.
        if (_coinsDisplay)
            _coinsDisplay->SetText(Text::Format("+{0}", _coins));
        // The flag is cleared before the badge is told, because UpdateStatus reads it back from
        // the settings.
        ItemNotification::Clear(HatNotification::Key);
        if (auto* badge = Engine::SceneManager::FindObjectOfType<HatNotification>())
            badge->UpdateStatus();
    } else {
        // Any class other than Heads lands here, so a further item class would need its own branch
        // and key.
        ItemNotification::Clear(WeaponNotification::Key);
        if (auto* badge = Engine::SceneManager::FindObjectOfType<WeaponNotification>())
            badge->UpdateStatus();
    }
}

void ItemSelectorWindow::CloseWindow() {
    GetSceneObject()->SetActive(false);
}

} // namespace Core::Items
