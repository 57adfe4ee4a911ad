// Components.
#include "platform/engine/core/component.h"

#include "platform/engine/core/lifecycle.h"
#include "platform/engine/core/scene_object.h"

namespace Engine {

// Answers tag, transform and name queries through the owning scene object, and turns enabled-flag
// changes and destruction into lifecycle calls, using `_awoken` and `_enabledInHierarchy` to
// decide which are due.
const Reflect::Registrar Component::_registration =
    Reflect::Class<Component>("Engine::Component").Base<Object>().ComponentRoot();

Transform* Component::GetTransform() const {
    return _sceneObject ? _sceneObject->GetTransform() : nullptr;
}
const std::string& Component::GetTag() const {
    return _sceneObject->GetTag();
}
bool Component::CompareTag(std::string_view tag) const {
    return _sceneObject->CompareTag(tag);
}

std::string Component::ToString() const {
    return (_sceneObject ? _sceneObject->GetName() : GetName()) + " (" + GetType().FullName() + ")";
}

void Component::EnabledChanged() {
    // Before the awake or on an inactive object nothing runs; a later wake reads `EngineEnabled`
    // itself.
    if (!_sceneObject || !_sceneObject->ActiveInHierarchy() || IsDestroying() || !_awoken)
        return;
    const bool enabled = EngineEnabled();
    if (enabled && !_enabledInHierarchy)
        Lifecycle::Enable(this);
    else if (!enabled && _enabledInHierarchy)
        Lifecycle::Disable(this);
}

// Disable comes before destroy, and a component that never awoke gets no destroy hook. Removal is
// last, so both hooks can still reach the scene object.
void Component::TearDown() {
    if (_enabledInHierarchy)
        Lifecycle::Disable(this);
    if (_awoken) {
        _awoken = false;
        EngineDestroy();
    }
    if (_sceneObject)
        _sceneObject->RemoveComponent(this);
}

} // namespace Engine
