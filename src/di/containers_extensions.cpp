// The ignore rule and the set of a container's objects.
#include "di/containers_extensions.h"

#include "di/containers/i_ignore_by_container.h"
#include "di/engine_utils.h"
#include "platform/engine/core/scene_object.h"

namespace Corvane::DIFramework {

// Decides which objects stay out of containers, and gathers a container's objects into a set.
// Markers and containers are refused by their own type; a component is also refused when it is
// gone or when its scene object carries a marker.
bool ContainersExtensions::ShouldBeIgnoredByContainer(Reflect::Object* obj) {
    if (dynamic_cast<Containers::IIgnoreByContainer*>(obj) || dynamic_cast<IDependencyContainer*>(obj))
        return true;
    auto* component = dynamic_cast<Engine::Component*>(obj);
    if (!component)
        return false;
    // Must come before the loop below, which reaches the siblings through this component.
    if (EngineUtils::IsNullOrEngineNull(component))
        return true;
    for (Engine::Component* c : component->GetSceneObject()->Components())
        if (dynamic_cast<Containers::IIgnoreByContainer*>(c))
            return true;
    return false;
}

std::unordered_set<Reflect::Object*> ContainersExtensions::GetAllRegisteredObjects(IDependencyContainer* container) {
    if (!container)
        throw Exceptions::ArgumentNullException("container");
    std::vector<Reflect::Object*> objects;
    container->GetAllRegisteredExternalObjects(&objects);
    // The set drops duplicates and the container's listing order.
    return std::unordered_set<Reflect::Object*>(objects.begin(), objects.end());
}

} // namespace Corvane::DIFramework
