// Scene-wide searches for engine-object types.
#include "di/containers/fallback_dependency_container.h"

#include "di/containers_extensions.h"
#include "di/exceptions/errors.h"
#include "platform/engine/core/scene_manager.h"

namespace Corvane::DIFramework::Containers {

// Resolves a type from a cache first and, on a miss, by walking the hierarchy under each scene
// root until an object of that type turns up. What the walk finds goes into the cache, so a later
// request can be answered without another walk. The check for resolvability uses the same walk but
// neither reads nor fills the cache, so it costs a search each time.
const Reflect::Registrar FallbackDependencyContainer::_registration =
    Reflect::Class<FallbackDependencyContainer>("Corvane::DIFramework::Containers::FallbackDependencyContainer")
        .Base<Engine::Behaviour>()
        .Base<IDependencyContainer>();

Reflect::Object* FallbackDependencyContainer::FindInScene(const Reflect::Type& type) {
    if (!type.IsEngineObject())
        return nullptr;
    std::vector<Engine::SceneObject*> roots;
    Engine::SceneManager::Roots(roots);
    Reflect::Object* found = nullptr;
    for (Engine::SceneObject* root : roots) {
        root->VisitHierarchy(false, [&](const Engine::SceneObject* o) {
            auto* sceneObject = const_cast<Engine::SceneObject*>(o);
            // The scene object itself is tested before its components, and the ignore rule is
            // applied to components alone.
            if (type.IsInstance(sceneObject)) {
                found = sceneObject;
                return false;
            }
            for (Engine::Component* c : o->Components())
                if (type.IsInstance(c) && !ContainersExtensions::ShouldBeIgnoredByContainer(c)) {
                    found = c;
                    return false;
                }
            return true;
        });
        // Ends the search at the first root that gave a match, so with several candidates the
        // order of the roots decides which one is returned.
        if (found)
            break;
    }
    return found;
}

bool FallbackDependencyContainer::TryResolve(const Reflect::Type* type, Reflect::Object*& dependency) {
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    if (_cache.TryGet(type, dependency))
        return true;
    Reflect::Object* found = FindInScene(*type);
    if (!found)
        return false;
    // Only receives what the cache reports; the object just found is returned either way.
    Reflect::Object* existing = nullptr;
    _cache.TryRegister(found, existing);
    dependency = found;
    return true;
}

bool FallbackDependencyContainer::CanBeResolvedSafe(const Reflect::Type* type) {
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    return FindInScene(*type) != nullptr;
}

void FallbackDependencyContainer::GetAllRegisteredExternalObjects(std::vector<Reflect::Object*>* objects) {
    if (!objects)
        throw Exceptions::ArgumentNullException("objects");
}

void FallbackDependencyContainer::GetAllRegisteredObjectsOfType(const Reflect::Type*,
                                                                std::vector<Reflect::Object*>* objects) {
    if (!objects)
        throw Exceptions::ArgumentNullException("objects");
}

} // namespace Corvane::DIFramework::Containers
