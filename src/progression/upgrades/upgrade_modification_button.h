// An upgrade button of the level start screen: level and price, the ad offer, the blocked and maximum looks.
#pragma once

#include "context_buttons/context_button.h"
#include "platform/engine/core/object.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/text.h"
#include "progression/upgrades/i_modification.h"

namespace Core::Upgrades {

class UpgradeModificationButton : public UI::ContextButton {
public:
    static constexpr const char* LevelFormat = "等级 {0:0}";
    static constexpr const char* MaxLevelCaption = "最大等级";

    /// The button offers the rewarded ad instead of the price.
    bool ShowAd = false;

    /// Draws level and price (the ad panel when `showAd`); once the maximum has been shown it stays shown.
    void Initialize(IModification* modification, bool showAd);
    void Block();
    void LevelMaxBlock();

    bool IsMaxed() const { return isMaxed; }

protected:
    UpgradeModificationButton() = default;

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Image> _moneyIcon;
    Engine::Ref<Engine::Text> _lvlMaxText;
    Engine::Ref<Engine::Image> _blockLayer;
    Engine::Ref<Engine::Text> _costShower;
    Engine::Ref<Engine::Text> _levelShower;
    Engine::Ref<Engine::SceneObject> _costPannel;
    Engine::Ref<Engine::SceneObject> _showAdPannel;
    /// Sticky for the button's life.
    bool isMaxed = false;
};

} // namespace Core::Upgrades
