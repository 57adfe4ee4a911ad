// Forwarding a composition root's container operations to its inner container.
#include "di/containers/dependency_container_base.h"

#include "di/exceptions/errors.h"

namespace Corvane::DIFramework::Containers {

// Makes a scene component act as a dependency container by passing its calls to an inner
// ConfigurableDependencyContainer. The inner container is made by the first call that needs it,
// and its callback leads back to this object's ComposeDependencies. A derived class supplies the
// registrations, while building, caching and hiding internal objects happen inside.
const Reflect::Registrar DependencyContainerBase::_registration =
    Reflect::Class<DependencyContainerBase>("Corvane::DIFramework::Containers::DependencyContainerBase")
        .Base<Engine::Behaviour>()
        .Base<IDependencyContainer>();

ConfigurableDependencyContainer& DependencyContainerBase::InnerContainer() {
    // Creating the inner container composes nothing yet. The callback runs later and makes a
    // virtual call, so it reaches the derived class's registrations; it holds a plain pointer to
    // this component, which owns the inner container and so outlives it.
    if (!_innerContainer)
        _innerContainer = std::make_unique<ConfigurableDependencyContainer>(
            [this](ContainerBuilder& builder) { ComposeDependencies(builder); });
    return *_innerContainer;
}

bool DependencyContainerBase::TryResolve(const Reflect::Type* type, Reflect::Object*& dependency) {
    // Checked before InnerContainer(), so a bad call does not create the inner container.
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    return InnerContainer().TryResolve(type, dependency);
}

bool DependencyContainerBase::CanBeResolvedSafe(const Reflect::Type* type) {
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    return InnerContainer().CanBeResolvedSafe(type);
}

void DependencyContainerBase::GetAllRegisteredExternalObjects(std::vector<Reflect::Object*>* objects) {
    if (!objects)
        throw Exceptions::ArgumentNullException("objects");
    InnerContainer().GetAllRegisteredExternalObjects(objects);
}

void DependencyContainerBase::GetAllRegisteredObjectsOfType(const Reflect::Type* type,
                                                            std::vector<Reflect::Object*>* objects) {
    if (!objects)
        throw Exceptions::ArgumentNullException("objects");
    // A null type is refused by the inner container; when both arguments are null, the error names
    // objects.
    InnerContainer().GetAllRegisteredObjectsOfType(type, objects);
}

bool DependencyContainerBase::HasLoops() {
    // May create the inner container, but composes a separate builder there and builds no objects.
    return InnerContainer().HasLoops();
}

bool DependencyContainerBase::DependenciesCanBeResolved(
    std::vector<ContainerBuilder::UnresolvedPair>* unresolvedDependencies) {
    return InnerContainer().DependenciesCanBeResolved(unresolvedDependencies);
}

std::vector<Dependencies::DependencyWithMetadata> DependencyContainerBase::GetRawDependencies() {
    // The entries are copies taken from a temporary builder, so changing the returned list does
    // not alter what this container holds.
    return InnerContainer().GetRawDependencies();
}

} // namespace Corvane::DIFramework::Containers
