// The developer tools' marker.
#include "dev_tools/debug_switcher.h"

namespace Core::UI::ContextDebug {

const Reflect::Registrar DebugSwitcher::_registration =
    Reflect::Class<DebugSwitcher>("Core::UI::ContextDebug::DebugSwitcher").Base<Engine::Behaviour>();

} // namespace Core::UI::ContextDebug
