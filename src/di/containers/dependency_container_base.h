// The component composition roots derive from: it builds what `ComposeDependencies` registers, on first use.
#pragma once

#include <memory>
#include <vector>

#include "di/containers/configurable_dependency_container.h"
#include "platform/engine/core/behaviour.h"

namespace Corvane::DIFramework::Containers {

/// What it builds lives as long as the component.
class DependencyContainerBase : public Engine::Behaviour, public IDependencyContainer {
public:
    bool TryResolve(const Reflect::Type* type, Reflect::Object*& dependency) override;
    bool CanBeResolvedSafe(const Reflect::Type* type) override;
    void GetAllRegisteredExternalObjects(std::vector<Reflect::Object*>* objects) override;
    void GetAllRegisteredObjectsOfType(const Reflect::Type* type, std::vector<Reflect::Object*>* objects) override;

    bool HasLoops();
    bool DependenciesCanBeResolved(std::vector<ContainerBuilder::UnresolvedPair>* unresolvedDependencies);
    std::vector<Dependencies::DependencyWithMetadata> GetRawDependencies();

protected:
    /// Register through `builder` only; called lazily and possibly several times per run.
    virtual void ComposeDependencies(ICanRegisterContainerBuilder& builder) = 0;

private:
    static const Reflect::Registrar _registration;

    ConfigurableDependencyContainer& InnerContainer();

    std::unique_ptr<ConfigurableDependencyContainer> _innerContainer;
};

} // namespace Corvane::DIFramework::Containers
