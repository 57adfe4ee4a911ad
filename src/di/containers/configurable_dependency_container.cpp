// Composition, one-time building and look-ups of a configurable container.
#include "di/containers/configurable_dependency_container.h"

#include "di/containers_extensions.h"
#include "di/exceptions/dependency_already_registered.h"
#include "di/exceptions/dependency_loop_exception.h"
#include "di/exceptions/errors.h"
#include "di/internal_only_tag.h"

namespace Corvane::DIFramework::Containers {

// Turns a composition callback into built objects on the first look-up and serves later look-ups
// from a cache. EnsureInitialized composes a builder, sorts it, then builds the entries in order
// and caches them with their tags. During the build, the builder's resolution function calls back
// into this container, so an object can receive what was built before it, internal objects
// included. Inspections such as HasLoops compose a builder of their own and leave the cache and
// the owned objects alone.
ConfigurableDependencyContainer::ConfigurableDependencyContainer(ComposeDependencies composeDependencies)
    : _composeDependencies(std::move(composeDependencies)) {
    if (!_composeDependencies)
        throw Exceptions::ArgumentNullException("composeDependencies");
    _containerBuilderResolutionFunction = [this](const Reflect::Type& type, Reflect::Object*& result) {
        return TryResolveAllowingInternal(&type, result);
    };
    _isExternal = [this](Reflect::Object* obj) { return !IsInternal(obj); };
}

ConfigurableDependencyContainer::~ConfigurableDependencyContainer() {
    // The cache refers to objects about to be destroyed, so it is emptied first. Popping from the
    // back then fixes the release order: if A was built and then B using A, B goes first and can
    // still reach A in its destructor.
    _cache.Clear();
    while (!_ownedObjects.empty())
        _ownedObjects.pop_back();
}

bool ConfigurableDependencyContainer::IsInternal(Reflect::Object* obj) const {
    return _objectTags.HasTag(obj, &Reflect::TypeOf<InternalOnlyTag>());
}

// Runs the user's callback on a new builder, so the callback must tolerate repeated calls. Nothing
// is built until GetOrCreateObject is called on the result.
ContainerBuilder ConfigurableDependencyContainer::ComposeFresh() {
    ContainerBuilder builder(_containerBuilderResolutionFunction);
    _composeDependencies(builder);
    return builder;
}

void ConfigurableDependencyContainer::EnsureInitialized() {
    if (_initialized)
        return;
    // Set first: look-ups made while objects are being built must not start a second initialization.
    _initialized = true;
    ContainerBuilder builder = ComposeFresh();
    // Sorting must come before building: a look-up made during the build finds just what is
    // already cached, so needed objects have to be there first.
    if (!builder.TrySortTopologically(false))
        throw Exceptions::DependencyLoopException();
    for (int i = 0; i < builder.DependenciesCount(); ++i) {
        Dependencies::ProducedObject produced = builder.GetOrCreateObject(i);
        // Ownership is taken before RegisterBuilt, which may throw; the object then stays owned
        // and is released with the container. Moving the pointer does not move the object, so
        // produced.object stays valid.
        if (produced.owned)
            _ownedObjects.push_back(std::move(produced.owned));
        RegisterBuilt(produced.object);
        _objectTags.AddMany(produced.object, builder.GetTags(i));
    }
}

void ConfigurableDependencyContainer::RegisterBuilt(Reflect::Object* dependency) {
    if (!dependency)
        throw Exceptions::ArgumentNullException("dependency");
    // An ignored object is left out of the cache without an error, though the container still owns
    // it if it built it.
    if (ContainersExtensions::ShouldBeIgnoredByContainer(dependency))
        return;
    Reflect::Object* existing = nullptr;
    if (!_cache.TryRegister(dependency, existing))
        throw Exceptions::DependencyAlreadyRegistered(&dependency->GetType(), existing);
}

bool ConfigurableDependencyContainer::TryResolve(const Reflect::Type* type, Reflect::Object*& dependency) {
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    dependency = nullptr;
    EnsureInitialized();
    // A separate variable keeps an internal object from leaking to the caller: on a false return,
    // dependency stays null.
    Reflect::Object* found = nullptr;
    if (!_cache.TryGet(type, found) || IsInternal(found))
        return false;
    dependency = found;
    return true;
}

bool ConfigurableDependencyContainer::TryResolveAllowingInternal(const Reflect::Type* type,
                                                                 Reflect::Object*& dependency) {
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    // Returns at once when called from within the build, because the flag is already set, so the
    // cache answers with the objects built so far.
    EnsureInitialized();
    return _cache.TryGet(type, dependency);
}

bool ConfigurableDependencyContainer::CanBeResolvedSafe(const Reflect::Type* type) {
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    // Works on registrations alone and builds no object, so a true result does not mean that the
    // build would succeed. Order is irrelevant to the search, hence no sort. A registration of a
    // derived type answers for its base, unless it is tagged internal.
    ContainerBuilder builder = ComposeFresh();
    const Reflect::Type* internalTag = &Reflect::TypeOf<InternalOnlyTag>();
    for (int i = 0; i < builder.DependenciesCount(); ++i) {
        const Reflect::Type* resulting = builder.GetType(i);
        if (resulting && type->IsAssignableFrom(*resulting) && builder.GetTags(i).count(internalTag) == 0)
            return true;
    }
    return false;
}

void ConfigurableDependencyContainer::GetAllRegisteredExternalObjects(std::vector<Reflect::Object*>* objects) {
    if (!objects)
        throw Exceptions::ArgumentNullException("objects");
    EnsureInitialized();
    _cache.AddObjectsTo(objects, _isExternal);
}

void ConfigurableDependencyContainer::GetAllRegisteredObjectsOfType(const Reflect::Type* type,
                                                                    std::vector<Reflect::Object*>* objects) {
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    if (!objects)
        throw Exceptions::ArgumentNullException("objects");
    EnsureInitialized();
    // No filter is passed here, unlike in GetAllRegisteredExternalObjects, so internal objects are
    // not held back.
    _cache.AddAllObjectsOfTypeTo(*type, objects);
}

bool ConfigurableDependencyContainer::HasLoops() {
    ContainerBuilder builder = ComposeFresh();
    return !builder.TrySortTopologically(true);
}

bool ConfigurableDependencyContainer::DependenciesCanBeResolved(
    std::vector<ContainerBuilder::UnresolvedPair>* unresolvedDependencies) {
    ContainerBuilder builder = ComposeFresh();
    // The result is ignored on purpose of the fallback: on a loop the registration order stays.
    // With A and B needing each other and registered in that order, A is reported as missing B,
    // while B finds A.
    builder.TrySortTopologically(false);
    return builder.DependenciesCanBeResolved(unresolvedDependencies);
}

std::vector<Dependencies::DependencyWithMetadata> ConfigurableDependencyContainer::GetRawDependencies() {
    ContainerBuilder builder = ComposeFresh();
    // With a loop the list comes back in registration order, so callers cannot take it as sorted
    // without asking HasLoops.
    builder.TrySortTopologically(false);
    return builder.GetDependencies();
}

} // namespace Corvane::DIFramework::Containers
