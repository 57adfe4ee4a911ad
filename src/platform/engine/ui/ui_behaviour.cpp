// The enabled flag of built-in UI components.
#include "platform/engine/ui/ui_behaviour.h"

#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_object.h"

namespace Engine {

// Registers the enabled flag as a reflected field and reports real changes of it.
const Reflect::Registrar UIBehaviour::_registration =
    Reflect::Class<UIBehaviour>("Engine::UIBehaviour").Base<Component>().Field("_enabled", &UIBehaviour::_enabled);

void UIBehaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    // Called after the store, because EngineEnabled answers from the flag.
    EnabledChanged();
}

} // namespace Engine
