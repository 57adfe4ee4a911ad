// The fixed search order of one collaborator.
#include "di/resolution/resolution_by_source.h"

#include <vector>

#include "di/exceptions/errors.h"
#include "di/root_dependency_container.h"
#include "platform/engine/core/scene_manager.h"

namespace Corvane::DIFramework::Resolution {
// Searches for one collaborator in a fixed order: the component's own object, the resolver's
// children, its parents, then the global containers. `source` is a set of flags that switches
// places on or off but does not change their order, and the first hit ends the search and is
// reported in `actualSource`. The resolving and the checking entry points share the scene step,
// which only looks up existing components. They differ in the global step: one walks the registry
// of enabled root containers and may build objects, the other finds root containers through the
// scene and only asks them.
bool ResolutionBySource::TryResolveInScene(DependencySource source, const ResolutionContext& context,
                                           const Reflect::Type& type, Reflect::Object*& result,
                                           DependencySource& actualSource) {
    result = nullptr;
    actualSource = DependencySources::None;
    // Scene look-ups return components, so only a component type, or an interface that a component
    // may implement, can match. A plain class goes straight on to the global step.
    if (!type.IsComponent() && !type.IsInterface())
        return false;
    // The local step starts from the component, not the resolver, so it still works when
    // `Resolver` is null.
    if (HasSource(source, DependencySource::Local) && context.Component && context.Component->GetSceneObject()) {
        if ((result = context.Component->GetSceneObject()->GetComponent(type))) {
            actualSource = DependencySource::Local;
            return true;
        }
    }
    if (!context.Resolver)
        return false;
    // The assignment sits after the flag test, so a disabled place leaves `result` as it was:
    // null, because each earlier miss also stored null.
    if (HasSource(source, DependencySource::Children) && (result = context.Resolver->GetComponentInChildren(type))) {
        actualSource = DependencySource::Children;
        return true;
    }
    if (HasSource(source, DependencySource::Parent) && (result = context.Resolver->GetComponentInParent(type))) {
        actualSource = DependencySource::Parent;
        return true;
    }
    return false;
}

bool ResolutionBySource::TryResolve(DependencySource source, const ResolutionContext& context,
                                    const Reflect::Type* type, Reflect::Object*& result,
                                    DependencySource& actualSource) {
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    // With Local and Global set, a component on the same object wins and the global containers are
    // not asked at all.
    if (TryResolveInScene(source, context, *type, result, actualSource))
        return true;
    return TryResolveGlobally(source, type, result, actualSource);
}

bool ResolutionBySource::CanBeResolvedSafe(DependencySource source, const ResolutionContext& context,
                                           const Reflect::Type* type, DependencySource& actualSource) {
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    // Only the yes or no and the source matter here, so the object found is dropped.
    Reflect::Object* found = nullptr;
    if (TryResolveInScene(source, context, *type, found, actualSource))
        return true;
    return CanBeResolvedGloballySafe(source, type, actualSource);
}

bool ResolutionBySource::TryResolveGlobally(DependencySource source, const Reflect::Type* type,
                                            Reflect::Object*& result, DependencySource& actualSource) {
    result = nullptr;
    actualSource = DependencySources::None;
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    if (!HasSource(source, DependencySource::Global))
        return false;
    const auto& containers = RootDependencyContainer::Containers();
    // Counts down so that the container enabled last is asked first: with three containers the
    // indices are 2, 1, 0. The test precedes the decrement, so an empty registry never wraps the
    // unsigned index.
    for (std::size_t i = containers.size(); i-- > 0;) {
        RootDependencyContainer* container = containers[i].Get();
        if (container && TryResolveGlobally(container, type, result)) {
            actualSource = DependencySource::Global;
            return true;
        }
    }
    // Clears whatever a container that declined may have written, so false comes with a null
    // result.
    result = nullptr;
    return false;
}

bool ResolutionBySource::TryResolveGlobally(IDependencyContainer* container, const Reflect::Type* type,
                                            Reflect::Object*& result) {
    if (!container)
        throw Exceptions::ArgumentNullException("container");
    return container->TryResolve(type, result);
}

bool ResolutionBySource::CanBeResolvedGloballySafe(DependencySource source, const Reflect::Type* type,
                                                   DependencySource& actualSource) {
    actualSource = DependencySources::None;
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    if (!HasSource(source, DependencySource::Global))
        return false;
    std::vector<RootDependencyContainer*> containers;
    // Asks the scene instead of the registry, which is filled by `OnEnable`, so the check does not
    // depend on that having run. The order found does not matter, as a hit from whichever
    // container reports Global.
    Engine::SceneManager::FindObjectsOfType(containers);
    for (RootDependencyContainer* container : containers) {
        if (container->CanBeResolvedSafe(type)) {
            actualSource = DependencySource::Global;
            return true;
        }
    }
    return false;
}

} // namespace Corvane::DIFramework::Resolution
