// The developer's level panel.
#include "dev_tools/set_level_for_build.h"

#include <charconv>

#include "game_flow/levels/level_model.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/scene_manager.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/settings/settings.h"
#include "progress_store/data.h"

namespace Core::UI::ContextDebug {

// Carries out the developer panel's actions, registered by name here. LoadLevel and
// DropSavedSettings change the saved settings and then reload the scene, while OpenAllItems saves
// without reloading. The object references are optional: without one, its part of an action is
// skipped or replaced by a fallback.
const Reflect::Registrar SetLevelForBuild::_registration =
    Reflect::Class<SetLevelForBuild>("Core::UI::ContextDebug::SetLevelForBuild")
        .Base<Engine::Behaviour>()
        .Method("Construct", &SetLevelForBuild::Construct)
        .Method("LoadLevel", &SetLevelForBuild::LoadLevel)
        .Method("OpenAllItems", &SetLevelForBuild::OpenAllItems)
        .Method("DropSavedSettings", &SetLevelForBuild::DropSavedSettings)
        .Method("ShowButton", &SetLevelForBuild::ShowButton)
        .Field("_loseScreen", &SetLevelForBuild::_loseScreen)
        .Field("_inputFieldLevel", &SetLevelForBuild::_inputFieldLevel)
        .Field("_inputFieldCoin", &SetLevelForBuild::_inputFieldCoin)
        .Field("_cheat", &SetLevelForBuild::_cheat)
        .Field("_panel", &SetLevelForBuild::_panel)
        .Field("_headsWindow", &SetLevelForBuild::_headsWindow)
        .Field("_weaponsWindow", &SetLevelForBuild::_weaponsWindow);

void SetLevelForBuild::Construct(Coins::CoinManager* coinManager,
                                 LevelSystem::Definition::Receiver::LevelsAggregator* levels) {
    _coinManager = coinManager;
    _levels = levels;
}

int SetLevelForBuild::ParseField(const Engine::InputField* field, const char* what) {
    if (!field)
        return 0;
    const std::string& text = field->GetText();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer is compared because from_chars stops at the first character that does not
    // fit: "12a" yields 12 but is refused. A number too large for an int comes back as an error,
    // and an empty field counts as 0 without a warning.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        if (!text.empty())
            Engine::Debug::LogWarning(std::string("SetLevelForBuild: the ") + what + " field holds '" + text +
                                      "', not a whole number");
        return 0;
    }
    return value;
}

void SetLevelForBuild::LoadLevel() {
    _level = ParseField(_inputFieldLevel.Get(), "level");
    if (_level < 0) {
        Engine::Debug::LogWarning("SetLevelForBuild: there is no level " + std::to_string(_level));
        _level = 0;
    }
    if (_level != 0) {
        // A number past the end of the sequence is a level of a later loop, as the player would reach it.
        const auto* levels = _levels.Get();
        const int count = levels ? levels->Count() : 0;
        // Levels are typed from 1 but saved from 0. With 10 levels, 23 gives loop 22 / 10 = 2 and
        // position 22 % 10 = 2, the third level. Without a level count the saved loop stays and
        // the position is the number less one.
        if (count > 0)
            Zeph::Data::Data::SaveLevelsLoop((_level - 1) / count);
        Engine::Settings::SetInt(Saves::LevelModel::SpecificKey, count > 0 ? (_level - 1) % count : _level - 1);
        Engine::Settings::Save();
        Reload();
    }
    // Reached after a level jump as well, since Reload returns here. A level of 0 skips the jump,
    // so coins can be added alone; a negative number of coins is passed on as typed.
    _coins = ParseField(_inputFieldCoin.Get(), "coins");
    if (Coins::CoinManager* coins = _coinManager.Get(); coins && _coins != 0)
        coins->AddAndShowUI(_coins);
}

void SetLevelForBuild::OpenAllItems() {
    for (Items::ItemSelectorWindow* window : {_weaponsWindow.Get(), _headsWindow.Get()})
        if (window)
            window->OpenCells();
    // One save after the loop covers both windows.
    Engine::Settings::Save();
}

void SetLevelForBuild::DropSavedSettings() {
    Engine::Settings::DeleteAll();
    Engine::Settings::Save();
    Reload();
}

void SetLevelForBuild::ShowButton() {
    Engine::Image* cheat = _cheat.Get();
    if (!cheat)
        return;
    // The colour itself is the armed flag. Nothing here sets it back, so each later press
    // activates the panel again.
    if (cheat->GetColor() == ArmedColor) {
        if (Engine::SceneObject* panel = _panel.Get())
            panel->SetActive(true);
    } else {
        cheat->SetColor(ArmedColor);
    }
}

void SetLevelForBuild::Reload() {
    if (LostUI* loseScreen = _loseScreen.Get()) {
        loseScreen->Reload();
        return;
    }
    Engine::SceneManager::LoadScene(Engine::SceneManager::GetActiveScene().GetName());
}

} // namespace Core::UI::ContextDebug
