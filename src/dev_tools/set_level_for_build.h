// The developer's level panel: jump to a level, add coins, open every item, wipe the saves.
#pragma once

#include "game_flow/levels/levels_aggregator.h"
#include "platform/engine/core/behaviour.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/input_field.h"
#include "progression/coins/coin_manager.h"
#include "progression/items/item_selector_window.h"
#include "screens/lose/lost_ui.h"

namespace Core::UI::ContextDebug {

/// Hidden behind a trigger button: the first press arms it, the second opens the panel.
class SetLevelForBuild final : public Engine::Behaviour {
public:
    void Construct(Coins::CoinManager* coinManager, LevelSystem::Definition::Receiver::LevelsAggregator* levels);

    /// A level number above 0 in the level field becomes the saved place in the levels (position and loop, so that
    /// the level shown next has that number) and the scene reloads on it; the coins field's number is added to the
    /// coins. A field that does not hold a whole number, and a level below 0, count as 0, with a warning.
    void LoadLevel();
    /// Every cell of the heads and the weapons windows opened, every item owned.
    void OpenAllItems();
    /// Deletes every saved setting and reloads the scene.
    void DropSavedSettings();
    /// The trigger button's press.
    void ShowButton();

    /// The trigger button's colour once armed: every channel 255, not 1, so no colour a scene gives it matches.
    static constexpr Engine::Color ArmedColor{255.0f, 255.0f, 255.0f, 255.0f};

private:
    static const Reflect::Registrar _registration;

    static int ParseField(const Engine::InputField* field, const char* what);
    /// Through the lose screen's reload, as a restart would; straight to the scene's reload without one.
    void Reload();

    Engine::Ref<LostUI> _loseScreen;
    Engine::Ref<Engine::InputField> _inputFieldLevel;
    Engine::Ref<Engine::InputField> _inputFieldCoin;
    Engine::Ref<Engine::Image> _cheat;
    Engine::Ref<Engine::SceneObject> _panel;
    Engine::Ref<Items::ItemSelectorWindow> _headsWindow;
    Engine::Ref<Items::ItemSelectorWindow> _weaponsWindow;
    Engine::Ref<Coins::CoinManager> _coinManager;
    Engine::Ref<LevelSystem::Definition::Receiver::LevelsAggregator> _levels;
    int _level = 0;
    int _coins = 0;
};

} // namespace Core::UI::ContextDebug
