// Buttons.
#include "platform/engine/ui/button.h"

namespace Engine {

// Pointer clicks and direct calls from code both go through Press, so they meet the same
// interactable check.
const Reflect::Registrar Button::_registration = Reflect::Class<Button>("Engine::Button")
                                                     .Base<Selectable>()
                                                     .Base<IPointerClickHandler>()
                                                     .Field("_onClick", &Button::_onClick);

void Button::Press() {
    if (!IsInteractable())
        return;
    // The check is not repeated between the two: a scene listener that disables the button does
    // not hold back the code listeners.
    _onClick.Invoke();
    onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

} // namespace Engine
