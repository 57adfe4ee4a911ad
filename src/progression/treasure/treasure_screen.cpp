// The treasure screen.
#include "progression/treasure/treasure_screen.h"

#include <algorithm>

#include "battle/weapons/weapon_controller.h"
#include "platform/engine/core/random.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/transform.h"
#include "platform/engine/settings/settings.h"
#include "platform/tween/tweens.h"
#include "player/animation/heads_controller.h"
#include "progress_store/data.h"
#include "progression/items/item_notification.h"
#include "rewarded_ads/rewarded_ad_button.h"

namespace Core::Treasure {

using Zeph::Data::Data;
using Zeph::Data::ItemClass;
using Zeph::Data::ItemState;

namespace {
// Runs the treasure screen from spending keys to handing out prizes. Start draws the super prize,
// shows the key window and, with enough keys, offers the open button; PlayOpenCrateAnim then swaps
// that window for the crates. Each crate press goes through OnCellClicked, which grants the prize
// before opening the cell. _numberOfTry counts the picks of a series, and superCrateIndex says
// which of them gets the super prize. When a series ends, a rewarded ad may start another one
// through OnAddKeyRewardedShown; otherwise the player continues and CloseWindow tells the
// listeners.
const Reflect::Registrar unlockTypeRegistration = Reflect::Class<UnlockType>("Core::Treasure::UnlockType")
                                                      .Value("Weapon", UnlockType::Weapon)
                                                      .Value("Head", UnlockType::Head)
                                                      .Value("Money", UnlockType::Money);

/// A whole random number from 0 to n - 1.
int R(int n) {
    return Engine::Random::Range(0, n);
}

// Unset references are skipped, so the layout may leave out parts.
void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// Switches the whole scene object of the group, whereas SetInteractable leaves it visible and only
// changes whether it takes input.
void ShowGroup(const Engine::Ref<Engine::CanvasGroup>& group, bool shown) {
    if (group)
        group->GetSceneObject()->SetActive(shown);
}

void SetInteractable(const Engine::Ref<Engine::CanvasGroup>& group, bool interactable) {
    if (group)
        group->SetInteractable(interactable);
}

// Null for an index without a picture, so a missing icon does not stop an item from being granted.
Engine::Sprite* IconAt(const std::vector<Engine::Ref<Engine::Sprite>>& icons, int index) {
    if (index < 0 || index >= static_cast<int>(icons.size()))
        return nullptr;
    return icons[static_cast<std::size_t>(index)].Get();
}
} // namespace

const Reflect::Registrar TreasureScreen::_registration =
    Reflect::Class<TreasureScreen>("Core::Treasure::TreasureScreen")
        .Base<Engine::Behaviour>()
        .Method("OpenWindow", &TreasureScreen::OpenWindow)
        .Method("CloseWindow", &TreasureScreen::CloseWindow)
        .Method("PlayOpenCrateAnim", &TreasureScreen::PlayOpenCrateAnim)
        .Method("OnClickAddKey", &TreasureScreen::OnClickAddKey)
        .Field("_weaponIcons", &TreasureScreen::_weaponIcons)
        .Field("_headIcons", &TreasureScreen::_headIcons)
        .Field("_moneyIcon", &TreasureScreen::_moneyIcon)
        .Field("_superMoneyIcon", &TreasureScreen::_superMoneyIcon)
        .Field("_treasureCells", &TreasureScreen::_treasureCells)
        .Field("_openCrateButton", &TreasureScreen::_openCrateButton)
        .Field("_continueButton", &TreasureScreen::_continueButton)
        .Field("_askOneMoreKey", &TreasureScreen::_askOneMoreKey)
        .Field("_continueAddKeyButton", &TreasureScreen::_continueAddKeyButton)
        .Field("_showKeysWindow", &TreasureScreen::_showKeysWindow)
        .Field("_chooseCratesWindow", &TreasureScreen::_chooseCratesWindow)
        .Field("_crateRoot", &TreasureScreen::_crateRoot)
        .Field("_crateOpened", &TreasureScreen::_crateOpened)
        .Field("_crateClosed", &TreasureScreen::_crateClosed)
        .Field("_mainRotatedFX", &TreasureScreen::_mainRotatedFX)
        .Field("_keyIcons", &TreasureScreen::_keyIcons)
        .Field("_keysLeft", &TreasureScreen::_keysLeft)
        .Field("_audioSource", &TreasureScreen::_audioSource)
        .Field("_openChestSound", &TreasureScreen::_openChestSound);

// Draws the prize, subscribes to the cells and puts both windows into their first state. The first
// window scales up from zero and takes input only when that is done.
void TreasureScreen::Start() {
    if (_showKeysWindow) {
        Engine::CanvasGroup* first = _showKeysWindow.Get();
        first->SetInteractable(false);
        first->GetTransform()->SetLocalScale({0, 0, 0});
        Tween::Tweens::Scale(first->GetTransform(), 1.0f, 1.0f).OnComplete([first] { first->SetInteractable(true); });
    }
    _keysHandler = Engine::SceneManager::FindObjectOfType<TreasureKeysHandler>();
    _coinManager = Engine::SceneManager::FindObjectOfType<Coins::CoinManager>();
    PickSuperUnlockType();
    for (const Engine::Ref<TreasureCell>& cell : _treasureCells)
        if (cell)
            cell->onClick.Subscribe(this, &TreasureScreen::OnCellClicked);

    ShowGroup(_showKeysWindow, true);
    ShowGroup(_chooseCratesWindow, false);
    SetInteractable(_chooseCratesWindow, false);
    Show(_openCrateButton, false);
    Show(_continueButton, true);
    Show(_crateClosed, true);
    Show(_crateOpened, false);
    Show(_mainRotatedFX, false);
    // Read before the keys are spent below, so the icons show what the player brought: with 2
    // keys, icons 0 and 1 are lit.
    const int keys = Data::GetTreasureKeysCount();
    for (std::size_t i = 0; i < _keyIcons.size(); ++i)
        Show(_keyIcons[i], static_cast<int>(i) < keys);

    // Three keys are needed when the scene has no keys handler.
    const int needed = _keysHandler ? _keysHandler->keysToOpenTreasure : 3;
    if (keys >= needed) {
        // All stored keys are spent, not just the needed number: 4 keys with 3 needed leave 0.
        // This is saved at once, before the chest is opened.
        Data::SaveTreasureKeysCount(0);
        Engine::Settings::Save();
        Show(_openCrateButton, true);
        Show(_continueButton, false);
    }
}

// Draws the kind of super prize for one series. _superItemPicked stays set once a weapon or head
// was drawn, so later series on this screen draw money; a money draw leaves the chance open.
void TreasureScreen::PickSuperUnlockType() {
    // The very first draw is a weapon or a head with equal chance, never money. The key is saved
    // right away so that this happens once, and the return keeps superCrateIndex as it is.
    if (!Engine::Settings::HasKey(FirstUnlockItemKey)) {
        _unlockType = R(2) == 1 ? UnlockType::Head : UnlockType::Weapon;
        _superItemPicked = true;
        Engine::Settings::SetInt(FirstUnlockItemKey, 1);
        Engine::Settings::Save();
        return;
    }
    const bool lockedHeads = !Data::GetLockedItemIndexes(ItemClass::Heads).empty();
    const bool lockedWeapons = !Data::GetLockedItemIndexes(ItemClass::Weapons).empty();
    if (lockedHeads && lockedWeapons && !_superItemPicked) {
        // With both kinds locked, head, weapon and money have one chance in three each. With only
        // weapons locked, a weapon has one in three; with only heads locked, a head has one in
        // two.
        const int r = R(3);
        _unlockType = r == 0 ? UnlockType::Head : r == 1 ? UnlockType::Weapon : UnlockType::Money;
        _superItemPicked = _unlockType != UnlockType::Money;
    } else if (lockedWeapons && !_superItemPicked) {
        _unlockType = R(3) == 0 ? UnlockType::Weapon : UnlockType::Money;
        _superItemPicked = _unlockType != UnlockType::Money;
    } else if (lockedHeads && !_superItemPicked) {
        _unlockType = R(2) == 0 ? UnlockType::Head : UnlockType::Money;
        _superItemPicked = _unlockType != UnlockType::Money;
    } else {
        _unlockType = UnlockType::Money;
    }
    // This is a position in the order of picks, not a cell: 1 means the second crate pressed wins,
    // whichever it is.
    superCrateIndex = R(PicksPerSeries);
}

// Grants the prize first, because granting sets the cell's sprite and OpenCrate at the end shows
// it. Presses beyond the series are ignored until _numberOfTry is reset.
void TreasureScreen::OnCellClicked(TreasureCell* cell) {
    if (!cell || _numberOfTry >= PicksPerSeries)
        return;
    if (_numberOfTry == superCrateIndex)
        GrantSuperPrize(cell);
    else
        GrantMoney(cell, _moneyIcon.Get(), 1);
    if (!_keysLeft.empty()) {
        // Marks go out from the back: the first pick hides mark PicksPerSeries - 1 and the last
        // hides mark 0. The size check covers a layout with fewer marks.
        const std::size_t mark = static_cast<std::size_t>(std::max(PicksPerSeries - 1 - _numberOfTry, 0));
        if (mark < _keysLeft.size())
            Show(_keysLeft[mark], false);
    }
    ++_numberOfTry;
    if (_numberOfTry == PicksPerSeries) {
        // Another series is offered only while the limit is not reached and an ad is ready;
        // otherwise the player just gets the button to continue.
        if (_addKeysCount < MaxExtraSeries && SDK::Ads::RewardedAdButton::IsRewardedAdLoaded()) {
            Show(_askOneMoreKey, true);
            // Counts offers when shown, so an offer that is not taken up uses one too.
            ++_addKeysCount;
            Show(_continueAddKeyButton, false);
        } else {
            Show(_continueAddKeyButton, true);
        }
    }
    cell->OpenCrate();
}

// Returns as soon as an item was granted; each other case leaves the switch and pays the larger
// money prize.
void TreasureScreen::GrantSuperPrize(TreasureCell* cell) {
    switch (_unlockType) {
    case UnlockType::Weapon:
        if (GrantItem(ItemClass::Weapons, cell))
            return;
        break;
    case UnlockType::Head:
        if (GrantItem(ItemClass::Heads, cell))
            return;
        break;
    case UnlockType::Money:
        break;
    }
    // Also when the drawn item has nothing left to grant (the only locked heads are the ones sold for coins).
    GrantMoney(cell, _superMoneyIcon.Get(), SuperMoneyRewards);
}

// Gives the first locked item of the class and makes it the active one. False means none was
// found, and nothing has been changed by then.
bool TreasureScreen::GrantItem(ItemClass itemClass, TreasureCell* cell) {
    const int index = Data::GetFirstLockedItemIndex(itemClass);
    if (index < 0)
        return false;
    const bool weapon = itemClass == ItemClass::Weapons;
    cell->sprite = IconAt(weapon ? _weaponIcons : _headIcons, index);
    // The others are deactivated first so that the Active state of the new item is written last
    // and stands.
    Data::UnactiveAllItems(itemClass);
    Data::SaveItemState(itemClass, index, ItemState::Active);
    Engine::Settings::Save();
    // The new state is already saved when the controller checks its data and the notification is
    // raised. A scene without the controller still keeps the item.
    if (weapon) {
        if (auto* weapons = Engine::SceneManager::FindObjectOfType<Battle::Weapons::WeaponController>())
            weapons->CheckData();
        Items::ItemNotification::Raise(Items::WeaponNotification::Key);
    } else {
        if (auto* heads = Engine::SceneManager::FindObjectOfType<Player::Animation::HeadsController>())
            heads->CheckData();
        Items::ItemNotification::Raise(Items::HatNotification::Key);
    }
    return true;
}

// The icon is set even when no coin manager was found; then no reward is paid.
void TreasureScreen::GrantMoney(TreasureCell* cell, Engine::Sprite* icon, int rewards) {
    cell->sprite = icon;
    if (_coinManager)
        _coinManager->EarnReward(rewards);
}

// Chains the steps by completion callbacks: shake, swap to the open chest, first window down,
// crate window up. Both buttons are hidden first so the sequence cannot be started twice from
// them.
void TreasureScreen::PlayOpenCrateAnim() {
    Show(_openCrateButton, false);
    Show(_continueButton, false);
    if (!_crateRoot)
        return;
    Engine::Transform* chest = _crateRoot->GetTransform();
    // Taken before the shake and put back after it, so the chest ends exactly where it stood.
    const Engine::Vector3 rest = chest->LocalPosition();
    Tween::Tweens::ShakePosition(chest, 1.0f, 50.0f, 20, 90.0f, false, false).OnComplete([this, chest, rest] {
        if (_audioSource && _openChestSound)
            _audioSource->PlayOneShot(_openChestSound.Get());
        chest->SetLocalPosition(rest);
        Show(_crateOpened, true);
        Show(_crateClosed, false);
        Show(_mainRotatedFX, true);
        if (!_showKeysWindow)
            return;
        Tween::Tweens::LocalMoveY(_showKeysWindow->GetTransform(), -2000.0f, 0.7f)
            .SetDelay(0.1f)
            .SetTarget(this)
            .OnComplete([this] {
                ShowGroup(_showKeysWindow, false);
                Show(_askOneMoreKey, false);
                Show(_continueAddKeyButton, false);
                if (!_chooseCratesWindow)
                    return;
                Engine::Transform* crates = _chooseCratesWindow->GetTransform();
                // Moved below before being shown, so the window slides up to 0 instead of flashing
                // in place.
                crates->SetLocalPosition({0, -2000, 0});
                ShowGroup(_chooseCratesWindow, true);
                Tween::Tweens::LocalMoveY(crates, 0.0f, 0.7f).SetTarget(this).OnComplete([this] {
                    // Input was off since Start, so no crate can be picked while the window is
                    // still moving.
                    SetInteractable(_chooseCratesWindow, true);
                });
            });
    });
}

// Binds the result to the first rewarded ad button found below this object and hides the offer;
// the new series starts only when the callback reports success.
void TreasureScreen::OnClickAddKey() {
    std::vector<SDK::Ads::RewardedAdButton*> buttons;
    GetSceneObject()->GetComponentsInChildren(buttons, true);
    if (!buttons.empty())
        buttons.front()->SetResultCallback(
            SDK::Ads::RewardedAdButton::ResultCallback::Bind(this, &TreasureScreen::OnAddKeyRewardedShown));
    Show(_askOneMoreKey, false);
}

// A failed ad ends the visit through CloseWindow. On success the marks return, the pick count
// restarts at 0 and a new super prize is drawn, while crates already opened stay open.
void TreasureScreen::OnAddKeyRewardedShown(bool result) {
    if (!result) {
        CloseWindow();
        return;
    }
    for (const Engine::Ref<Engine::SceneObject>& mark : _keysLeft)
        Show(mark, true);
    Show(_continueAddKeyButton, false);
    _numberOfTry = 0;
    PickSuperUnlockType();
}

void TreasureScreen::OpenWindow() {
    GetSceneObject()->SetActive(true);
}

// Listeners are told while the window is still active; it is hidden after they return.
void TreasureScreen::CloseWindow() {
    OnWindowClosed.Invoke();
    GetSceneObject()->SetActive(false);
}

} // namespace Core::Treasure
