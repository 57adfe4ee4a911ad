// Registering the components of a subtree.
#include "di/containers/children_dependency_container.h"

#include "platform/engine/core/scene_object.h"

namespace Corvane::DIFramework::Containers {

// Registers the components found in a scene object's subtree, reading the hierarchy again each
// time a composition is requested.
const Reflect::Registrar ChildrenDependencyContainer::_registration =
    Reflect::Class<ChildrenDependencyContainer>("Corvane::DIFramework::Containers::ChildrenDependencyContainer")
        .Base<DependencyContainerBase>();

void ChildrenDependencyContainer::ComposeDependencies(ICanRegisterContainerBuilder& builder) {
    std::vector<Engine::Component*> components;
    // The false argument leaves inactive descendants out of the result.
    GetSceneObject()->GetComponentsInChildren(components, false);
    // Null entries are skipped because a ContainerBuilder refuses them with an exception in play
    // mode.
    for (Engine::Component* component : components)
        if (component && !dynamic_cast<Engine::Transform*>(component))
            builder.Register(component);
}

} // namespace Corvane::DIFramework::Containers
