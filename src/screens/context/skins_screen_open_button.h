// The start screen's button that opens the skins screen; shown only where the scene has skins.
#pragma once

#include "context_buttons/context_button.h"
#include "game_flow/functionality/functionality_switcher.h"

namespace Core::UI {

class SkinsScreenOpenButton final : public ContextButton {
public:
    /// Activates the button's object when the scene has skins; otherwise the object keeps the scene's state.
    void Construct(FunctionalitySwitcher* functionalitySwitcher);

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<FunctionalitySwitcher> _functionalitySwitcher;
};

} // namespace Core::UI
