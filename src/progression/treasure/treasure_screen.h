// The treasure screen: the keys open a chest, then three picks among closed crates, one of them the super prize.
#pragma once

#include <vector>

#include "platform/engine/audio/audio_clip.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/sprite.h"
#include "progress_store/item_types.h"
#include "progression/coins/coin_manager.h"
#include "progression/treasure/i_treasure_window.h"
#include "progression/treasure/treasure_cell.h"
#include "track/keys/treasure_keys_handler.h"

namespace Core::Treasure {

enum class UnlockType : int { Weapon = 0, Head = 1, Money = 2 };

/// Shown at most once per scene (the level complete screen guards it). A first series of three picks and up to
/// two more, each paid with a rewarded ad; at most one item prize per screen.
class TreasureScreen final : public Engine::Behaviour, public Progression::ITreasureWindow {
public:
    static constexpr const char* FirstUnlockItemKey = "FirstUnlockItem";
    static constexpr int PicksPerSeries = 3;
    /// Extra series offered after the first one.
    static constexpr int MaxExtraSeries = 2;
    /// Level rewards of the super money prize and of an ordinary crate.
    static constexpr int SuperMoneyRewards = 3;

    void Start() override;

    void OpenWindow() override;
    /// Raises `OnWindowClosed` (the level complete screen goes on to the next level), then hides the screen.
    void CloseWindow();
    /// The chest shakes open and the crates slide in.
    void PlayOpenCrateAnim();
    /// The offer of another series was pressed: its ad button shows the ad on the same press.
    void OnClickAddKey();
    void OnAddKeyRewardedShown(bool result);
    void OnCellClicked(TreasureCell* cell);
    void PickSuperUnlockType();

    UnlockType GetUnlockType() const { return _unlockType; }
    int SuperCrateIndex() const { return superCrateIndex; }
    int NumberOfTry() const { return _numberOfTry; }
    bool SuperItemPicked() const { return _superItemPicked; }

    /// The pick of the current series that holds the super prize (0 to 2).
    int superCrateIndex = 0;

private:
    static const Reflect::Registrar _registration;

    void GrantSuperPrize(TreasureCell* cell);
    void GrantMoney(TreasureCell* cell, Engine::Sprite* icon, int rewards);
    /// Wears item `index` of the class; false when there is none to grant.
    bool GrantItem(Zeph::Data::ItemClass itemClass, TreasureCell* cell);

    Engine::Ref<Coins::CoinManager> _coinManager;
    Engine::Ref<TreasureKeysHandler> _keysHandler;
    std::vector<Engine::Ref<Engine::Sprite>> _weaponIcons;
    std::vector<Engine::Ref<Engine::Sprite>> _headIcons;
    Engine::Ref<Engine::Sprite> _moneyIcon;
    Engine::Ref<Engine::Sprite> _superMoneyIcon;
    std::vector<Engine::Ref<TreasureCell>> _treasureCells;
    Engine::Ref<Engine::SceneObject> _openCrateButton;
    Engine::Ref<Engine::SceneObject> _continueButton;
    Engine::Ref<Engine::SceneObject> _askOneMoreKey;
    Engine::Ref<Engine::SceneObject> _continueAddKeyButton;
    Engine::Ref<Engine::CanvasGroup> _showKeysWindow;
    Engine::Ref<Engine::CanvasGroup> _chooseCratesWindow;
    Engine::Ref<Engine::SceneObject> _crateRoot;
    Engine::Ref<Engine::SceneObject> _crateOpened;
    Engine::Ref<Engine::SceneObject> _crateClosed;
    Engine::Ref<Engine::SceneObject> _mainRotatedFX;
    std::vector<Engine::Ref<Engine::SceneObject>> _keyIcons;
    std::vector<Engine::Ref<Engine::SceneObject>> _keysLeft;
    Engine::Ref<Engine::AudioSource> _audioSource;
    Engine::Ref<Engine::AudioClip> _openChestSound;

    int _numberOfTry = 0;
    bool _superItemPicked = false;
    int _addKeysCount = 0;
    UnlockType _unlockType = UnlockType::Money;
};

} // namespace Core::Treasure
