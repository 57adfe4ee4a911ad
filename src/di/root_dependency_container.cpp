// The global registry of root containers and their look-ups.
#include "di/root_dependency_container.h"

#include <algorithm>
#include <string>

#include "di/exceptions/errors.h"
#include "di/i_initializable.h"
#include "platform/engine/core/runtime.h"
#include "platform/engine/core/scene_manager.h"

namespace Corvane::DIFramework {
namespace {

// Keeps the list of enabled root containers and answers look-ups through the containers found
// beneath each of them. `OnEnable` and `OnDisable` maintain the shared list, whose order decides
// which root is asked first. On first use a root collects its sub-containers once, then serves a
// request from its cache or from the first sub-container that can resolve it. A behaviour obtained
// this way has the initializers on its object run before it is returned. `CanBeResolvedSafe`
// bypasses both the cache and the stored list.
std::vector<Engine::Ref<RootDependencyContainer>>& Registry() {
    static std::vector<Engine::Ref<RootDependencyContainer>> containers;
    // The static initializer runs once, so the reset hook is added a single time however often the
    // registry is used.
    static const bool resetHook = [] {
        Engine::Runtime::AddResetHook([] { containers.clear(); });
        return true;
    }();
    (void)resetHook;
    return containers;
}

} // namespace

const Reflect::Registrar RootDependencyContainer::_registration =
    Reflect::Class<RootDependencyContainer>("Corvane::DIFramework::RootDependencyContainer")
        .Base<Engine::Behaviour>()
        .Base<IDependencyContainer>()
        .Base<Containers::IShowIconInHierarchy>()
        .ExecutionOrder(-2000)
        .Field("_dontDestroyOnLoad", &RootDependencyContainer::_dontDestroyOnLoad);

// A live view, not a copy: enabling or disabling a root container changes it, which can invalidate
// iterators held by the caller.
const std::vector<Engine::Ref<RootDependencyContainer>>& RootDependencyContainer::Containers() {
    return Registry();
}

int RootDependencyContainer::InstancesCount() {
    return static_cast<int>(Registry().size());
}

RootDependencyContainer* RootDependencyContainer::GetInstance(int index) {
    if (index < 0)
        throw Exceptions::ArgumentOutOfRangeException("index", index, "Index cannot be negative.");
    if (index >= InstancesCount())
        throw Exceptions::ArgumentOutOfRangeException("index", index,
                                                      "Index cannot be greater or equal to InstancesCount (" +
                                                          std::to_string(InstancesCount()) + ").");
    // May be null when the container was destroyed while still listed, so callers need to check.
    return Registry()[static_cast<std::size_t>(index)].Get();
}

void RootDependencyContainer::Awake() {
    // The flag is read only here, so `SetDontDestroyOnLoad` must be called before `Awake` to have
    // an effect.
    if (_dontDestroyOnLoad)
        Engine::SceneManager::DontDestroyOnLoad(GetSceneObject());
}

void RootDependencyContainer::OnEnable() {
    auto& containers = Registry();
    Engine::Ref<RootDependencyContainer> self(this);
    // Prevents a second entry for the same container. Since `OnDisable` removes it, enabling again
    // appends it at the end: from A, B, switching A off and on gives B, A, and global look-ups
    // then ask A first.
    if (std::find(containers.begin(), containers.end(), self) == containers.end())
        containers.push_back(self);
}

void RootDependencyContainer::OnDisable() {
    auto& containers = Registry();
    containers.erase(std::remove(containers.begin(), containers.end(), Engine::Ref<RootDependencyContainer>(this)),
                     containers.end());
}

// Walks the hierarchy of this scene object and lists each component that is a dependency
// container, in the order visited. That order is also the order of precedence in `TryResolve`.
void RootDependencyContainer::CollectSubContainers(std::vector<SubContainer>& out) {
    GetSceneObject()->VisitHierarchy(false, [&](const Engine::SceneObject* o) {
        for (Engine::Component* c : o->Components()) {
            // Another root container collects the same containers itself; asking it would come back here.
            if (dynamic_cast<RootDependencyContainer*>(c))
                continue;
            // Keeps two views of one component: the reference tells whether it still exists, the
            // interface pointer is used for calls. The raw pointer must not be used once the
            // reference is empty.
            if (auto* container = dynamic_cast<IDependencyContainer*>(c))
                out.push_back(SubContainer{Engine::Ref<Engine::Component>(c), container});
        }
        return true;
    });
}

void RootDependencyContainer::EnsureInitialized() {
    if (_initialized)
        return;
    _initialized = true;
    // Sub-containers added to the hierarchy after this point are not noticed by `TryResolve` or
    // the two listing methods.
    CollectSubContainers(_subContainers);
}

// Looks in the cache first, then asks the sub-containers in order and caches the first object
// found.
bool RootDependencyContainer::TryResolve(const Reflect::Type* type, Reflect::Object*& dependency) {
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    EnsureInitialized();
    if (_cache.TryGet(type, dependency))
        return true;
    for (const SubContainer& sub : _subContainers) {
        if (!sub.component)
            continue;
        Reflect::Object* found = nullptr;
        if (!sub.container->TryResolve(type, found))
            continue;
        // A plain object is owned by the container that built it: the cache holds it only as long as that lives.
        Reflect::Object* existing = nullptr;
        // Registered before the initializers below run: if they lead back here for the same type,
        // the cache answers and the sub-container is not asked again. The lifetime passed matters
        // for plain objects only, since the cache ties an engine object to itself.
        _cache.TryRegister(found, existing, sub.component.Get());
        if (auto* behaviour = dynamic_cast<Engine::Behaviour*>(found)) {
            // The object's own resolver injects it now, so a global object is never handed out uninjected.
            Engine::Ref<Engine::SceneObject> owner(behaviour->GetSceneObject());
            // Collected on each fresh find only; a cache hit returns earlier, so the initializers
            // are not run again for it.
            std::vector<IInitializable*> initializables;
            owner->GetComponents(initializables);
            for (IInitializable* initializable : initializables)
                initializable->EnsureInitialized();
        }
        dependency = found;
        return true;
    }
    return false;
}

bool RootDependencyContainer::CanBeResolvedSafe(const Reflect::Type* type) {
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    // Uses a fresh local list, so the question leaves `_initialized` and the stored list untouched
    // and sees the hierarchy as it is now.
    std::vector<SubContainer> subContainers;
    CollectSubContainers(subContainers);
    return std::any_of(subContainers.begin(), subContainers.end(),
                       [&](const SubContainer& sub) { return sub.container->CanBeResolvedSafe(type); });
}

void RootDependencyContainer::GetAllRegisteredExternalObjects(std::vector<Reflect::Object*>* objects) {
    if (!objects)
        throw Exceptions::ArgumentNullException("objects");
    // These listing methods may be the first use of the container, so the list has to be collected
    // here as well.
    EnsureInitialized();
    for (const SubContainer& sub : _subContainers)
        if (sub.component)
            sub.container->GetAllRegisteredExternalObjects(objects);
}

void RootDependencyContainer::GetAllRegisteredObjectsOfType(const Reflect::Type* type,
                                                            std::vector<Reflect::Object*>* objects) {
    if (!objects)
        throw Exceptions::ArgumentNullException("objects");
    EnsureInitialized();
    for (const SubContainer& sub : _subContainers)
        if (sub.component)
            sub.container->GetAllRegisteredObjectsOfType(type, objects);
}

} // namespace Corvane::DIFramework
