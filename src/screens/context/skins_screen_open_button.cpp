// The skins button.
#include "screens/context/skins_screen_open_button.h"

#include "platform/engine/core/scene_object.h"

namespace Core::UI {

const Reflect::Registrar SkinsScreenOpenButton::_registration =
    Reflect::Class<SkinsScreenOpenButton>("Core::UI::SkinsScreenOpenButton")
        .Base<ContextButton>()
        .Method("Construct", &SkinsScreenOpenButton::Construct);

void SkinsScreenOpenButton::Construct(FunctionalitySwitcher* functionalitySwitcher) {
    _functionalitySwitcher = functionalitySwitcher;
    // Injection reaches inactive objects too, so a hidden button can switch itself on here.
    if (functionalitySwitcher && functionalitySwitcher->HasSkinsFunctionality())
        GetSceneObject()->SetActive(true);
}

} // namespace Core::UI
