// Buttons.
#include "platform/engine/ui/button.h"

namespace Engine {

const Reflect::Registrar Button::_registration =
    Reflect::Class<Button>("Engine::Button").Base<Selectable>().Base<IPointerClickHandler>();

void Button::Press() {
    if (!IsInteractable())
        return;
    // The scene-bound listeners run here, before the ones added in code.
    onClick.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

} // namespace Engine
