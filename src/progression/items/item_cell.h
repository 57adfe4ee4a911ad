// One item button of a heads or weapons window: its look follows the item's state.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "progress_store/item_types.h"

namespace Core::Items {

class ItemCell final : public Engine::Behaviour {
public:
    void SetState(Zeph::Data::ItemState state);
    Engine::Button* Button() const { return _btn.Get(); }

    /// The item index; equal to the cell's position in its window.
    int index = 0;
    Zeph::Data::ItemState currentState = Zeph::Data::ItemState::Locked;

private:
    static const Reflect::Registrar _registration;

    Engine::Ref<Engine::Button> _btn;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Image> _questionMark;
    Engine::Ref<Engine::Image> _showAdImage;
    Engine::Ref<Engine::Image> _activeOutline;
};

} // namespace Core::Items
