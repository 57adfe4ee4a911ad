// Registering a listed set of components and assets.
#include "di/containers/list_dependency_container.h"

#include <string>

#include "di/exceptions/errors.h"
#include "platform/engine/core/debug.h"
#include "platform/engine/core/scene_object.h"

namespace Corvane::DIFramework::Containers {

// Holds a list of engine objects, filled through the reflected `_dependencies` field or through
// `Add`, and passes its usable entries to the builder in list order. An unusable entry is logged
// and skipped without stopping the ones after it.
const Reflect::Registrar ListDependencyContainer::_registration =
    Reflect::Class<ListDependencyContainer>("Corvane::DIFramework::Containers::ListDependencyContainer")
        .Base<DependencyContainerBase>()
        .Field("_dependencies", &ListDependencyContainer::_dependencies);

void ListDependencyContainer::Add(Engine::Object* object) {
    if (!object)
        throw Exceptions::ArgumentNullException("object");
    _dependencies.emplace_back(object);
}

void ListDependencyContainer::ComposeDependencies(ICanRegisterContainerBuilder& builder) {
    for (std::size_t index = 0; index < _dependencies.size(); ++index) {
        Engine::Object* obj = _dependencies[index].Get();
        if (!obj) {
            // The index counts skipped entries too: for a list of component, null, component the
            // message names index 1, and the entries at 0 and 2 are still registered.
            Engine::Debug::LogError("Dependency at index " + std::to_string(index) + " is null.", this);
            continue;
        }
        if (dynamic_cast<Engine::SceneObject*>(obj)) {
            Engine::Debug::LogWarning("Dependency at index " + std::to_string(index) + " (" + obj->ToString() +
                                          ") is a scene object rather than a component or an asset; it will be "
                                          "ignored.",
                                      this);
            continue;
        }
        builder.Register(obj);
    }
}

} // namespace Corvane::DIFramework::Containers
