// The upgrade button's display.
#include "progression/upgrades/upgrade_modification_button.h"

#include <string>

#include "platform/text/format.h"

namespace Core::Upgrades {
namespace {

// Switches the parts of an upgrade button between the price, ad offer, blocked and maximum looks.
// Initialize resets the parts, chooses the price or ad panel and fills in the texts, then gives
// way to LevelMaxBlock if the maximum was shown before. LevelMaxBlock swaps the texts for the
// caption and ends in Block, which stops presses. Part references may be unset, and the SetShown
// helpers skip null ones.
void SetShown(Engine::Component* component, bool shown) {
    if (component)
        component->GetSceneObject()->SetActive(shown);
}

void SetShown(Engine::SceneObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

} // namespace

const Reflect::Registrar UpgradeModificationButton::_registration =
    Reflect::Class<UpgradeModificationButton>("Core::Upgrades::UpgradeModificationButton")
        .Base<UI::ContextButton>()
        .Method("Block", &UpgradeModificationButton::Block)
        .Method("LevelMaxBlock", &UpgradeModificationButton::LevelMaxBlock)
        .Field("_button", &UpgradeModificationButton::_button)
        .Field("_moneyIcon", &UpgradeModificationButton::_moneyIcon)
        .Field("_lvlMaxText", &UpgradeModificationButton::_lvlMaxText)
        .Field("_blockLayer", &UpgradeModificationButton::_blockLayer)
        .Field("_costShower", &UpgradeModificationButton::_costShower)
        .Field("_levelShower", &UpgradeModificationButton::_levelShower)
        .Field("_costPannel", &UpgradeModificationButton::_costPannel)
        .Field("_showAdPannel", &UpgradeModificationButton::_showAdPannel)
        .Field("ShowAd", &UpgradeModificationButton::ShowAd)
        .Field("isMaxed", &UpgradeModificationButton::isMaxed);

void UpgradeModificationButton::Initialize(IModification* modification, bool showAd) {
    SetShown(_costShower.Get(), true);
    SetShown(_levelShower.Get(), true);
    SetShown(_moneyIcon.Get(), true);
    SetShown(_lvlMaxText.Get(), false);
    if (_button)
        _button->SetInteractable(true);

    SetShown(_costPannel.Get(), !showAd);
    SetShown(_showAdPannel.Get(), showAd);
    SetShown(_blockLayer.Get(), false);
    ShowAd = showAd;

    // Without a modification the panels are still reset, but both texts keep their former content.
    if (modification) {
        if (_levelShower)
            _levelShower->SetText(Text::Format(LevelFormat, modification->Level()));
        if (_costShower)
            _costShower->SetText(std::to_string(modification->Cost()));
    }

    // Has to come last: the steps above re-enabled the button and hid the maximum text, and this
    // puts the maximum look back.
    if (isMaxed)
        LevelMaxBlock();
}

void UpgradeModificationButton::LevelMaxBlock() {
    isMaxed = true;
    SetShown(_costShower.Get(), false);
    SetShown(_levelShower.Get(), false);
    SetShown(_moneyIcon.Get(), false);
    SetShown(_lvlMaxText.Get(), true);
    if (_lvlMaxText)
        _lvlMaxText->SetText(MaxLevelCaption);
    Block();
}

// Shows the cost panel even where the ad was offered, but leaves ShowAd as it was. The next
// Initialize lifts the block unless isMaxed is set.
void UpgradeModificationButton::Block() {
    SetShown(_costPannel.Get(), true);
    SetShown(_showAdPannel.Get(), false);
    if (_button)
        _button->SetInteractable(false);
    SetShown(_blockLayer.Get(), true);
}

} // namespace Core::Upgrades
