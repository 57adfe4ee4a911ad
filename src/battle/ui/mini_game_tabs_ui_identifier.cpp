// The tap UI marker.
#include "battle/ui/mini_game_tabs_ui_identifier.h"

namespace Core::Battle::UI {

const Reflect::Registrar MiniGameTabsUIIdentifier::_registration =
    Reflect::Class<MiniGameTabsUIIdentifier>("Core::Battle::UI::MiniGameTabsUIIdentifier").Base<Engine::Behaviour>();

} // namespace Core::Battle::UI
