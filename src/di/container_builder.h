// Collects registrations, orders them by what they need, checks coverage and builds them one by one.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "di/dependencies/dependency_with_metadata.h"
#include "di/i_any_operation_container_builder.h"
#include "di/resolution/poco_injection.h"

namespace Corvane::DIFramework {

class ContainerBuilder final : public IAnyOperationContainerBuilder {
public:
    /// (dependent type, missing type).
    using UnresolvedPair = std::pair<const Reflect::Type*, const Reflect::Type*>;

    explicit ContainerBuilder(Resolution::PocoInjection::ResolutionFunction resolutionFunction);

    using ICanRegisterContainerBuilder::Register;

    IRegisteredContainerBuilder& RegisterType(const Reflect::Type* type) override;
    IRegisteredContainerBuilder& Register(Reflect::Object* obj) override;
    IRegisteredContainerBuilder& RegisterFromMethodAsDelegate(UntypedCallable factoryMethod) override;
    IRegisteredContainerBuilder&
    RegisterCompositeDependency(std::shared_ptr<Dependencies::CompositeDependency> compositeDependency) override;
    IRegisteredContainerBuilder& AsInternal() override;

    bool WasAbleToRegisterLast() const { return _wasAbleToRegisterLast; }
    int DependenciesCount() const { return static_cast<int>(_dependencies.size()); }
    /// A copy, in current order.
    std::vector<Dependencies::DependencyWithMetadata> GetDependencies() const { return _dependencies; }
    const Reflect::Type* GetType(int index) const;
    const Dependencies::DependencyWithMetadata::TagSet& GetTags(int index) const;
    /// Builds anew on every call.
    Dependencies::ProducedObject GetOrCreateObject(int index);

    /// False (order unchanged) when the registrations need each other in a loop. A dry run only checks.
    bool TrySortTopologically(bool dryRun);
    /// Appends a pair for every need that no earlier registration covers; true when there is none.
    bool DependenciesCanBeResolved(std::vector<UnresolvedPair>* unresolvedDependencies) const;
    void EnsureNotEmpty() const;

    /// Appends without touching `WasAbleToRegisterLast`.
    void AddDependency(std::shared_ptr<Dependencies::IDependency> dependency);
    void SetWasAbleToRegisterLast(bool value) { _wasAbleToRegisterLast = value; }

private:
    void CheckIndex(int index) const;

    std::vector<Dependencies::DependencyWithMetadata> _dependencies;
    Resolution::PocoInjection::ResolutionFunction _resolutionFunction;
    bool _wasAbleToRegisterLast = false;
};

} // namespace Corvane::DIFramework
