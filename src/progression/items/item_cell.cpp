// An item button.
#include "progression/items/item_cell.h"

namespace Core::Items {

using Zeph::Data::ItemState;

// Turns an item's state into the look of its button. SetState records the state in currentState,
// which the window later reads to find the worn cell, and sets the button, icon and overlay images
// from it. Nothing is stored here; saving the state is up to the caller.
const Reflect::Registrar ItemCell::_registration = Reflect::Class<ItemCell>("Core::Items::ItemCell")
                                                       .Base<Engine::Behaviour>()
                                                       .Field("_btn", &ItemCell::_btn)
                                                       .Field("index", &ItemCell::index)
                                                       .Field("_icon", &ItemCell::_icon)
                                                       .Field("_questionMark", &ItemCell::_questionMark)
                                                       .Field("_showAdImage", &ItemCell::_showAdImage)
                                                       .Field("_activeOutline", &ItemCell::_activeOutline);

namespace {
void Enable(const Engine::Ref<Engine::Image>& image, bool enabled) {
    if (image)
        image->SetEnabled(enabled);
}
} // namespace

void ItemCell::SetState(ItemState state) {
    currentState = state;
    const bool owned = state == ItemState::Unlocked || state == ItemState::Active;
    // A NeedToWatchAd cell can still be pressed although its item is not owned.
    if (_btn)
        _btn->SetInteractable(state != ItemState::Locked);
    if (_icon)
        _icon->SetColor(owned ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 0.5f});
    // Each overlay is set on or off at every call, so none stays from the former state.
    Enable(_questionMark, state == ItemState::Locked);
    Enable(_showAdImage, state == ItemState::NeedToWatchAd);
    Enable(_activeOutline, state == ItemState::Active);
}

} // namespace Core::Items
