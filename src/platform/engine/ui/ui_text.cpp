// UI text.
#include "platform/engine/ui/ui_text.h"

#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_object.h"

namespace Engine {

// Keeps a text component's enabled flag and turns changes into enable and disable calls.
const Reflect::Registrar UIText::_registration = Reflect::Class<UIText>("Engine::UIText")
                                                     .Base<Component>()
                                                     .Field("text", &UIText::_text)
                                                     .Field("enabled", &UIText::_enabled);

void UIText::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    _enabled = enabled;
    SceneObject* owner = GetSceneObject();
    // The new flag stays stored even when no call can be made yet.
    if (!owner || !owner->ActiveInHierarchy() || IsDestroying() || !IsAwoken())
        return;
    // Checking the current state avoids enabling or disabling the component twice.
    if (enabled && !IsEnabledInHierarchy())
        Lifecycle::Enable(this);
    else if (!enabled && IsEnabledInHierarchy())
        Lifecycle::Disable(this);
}

} // namespace Engine
