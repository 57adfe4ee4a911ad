// Registration, ordering, coverage and building of a composition's objects.
#include "di/container_builder.h"

#include "di/dependencies/composite_dependency.h"
#include "di/dependencies/dependency_utils.h"
#include "di/dependencies/factory_method_delegate_dependency.h"
#include "di/dependencies/object_dependency.h"
#include "di/dependencies/type_dependency.h"
#include "di/engine_utils.h"
#include "di/exceptions/errors.h"
#include "di/internal_only_tag.h"
#include "di/sorting/topological_sorting.h"

namespace Corvane::DIFramework {

using Dependencies::DependencyWithMetadata;

// Keeps registrations in one list and lets sorting, checking and building work on positions in it.
// The public registration calls append an entry and record whether they did, which AsInternal
// reads to decide if the last entry gets its tag. Sorting puts what is needed ahead of what needs
// it, and the coverage check and an index-by-index build both rely on that order. An index taken
// before a sort may mean another entry afterwards.
ContainerBuilder::ContainerBuilder(Resolution::PocoInjection::ResolutionFunction resolutionFunction)
    : _resolutionFunction(std::move(resolutionFunction)) {
    // Tests the member, because the parameter has already been moved from.
    if (!_resolutionFunction)
        throw Exceptions::ArgumentNullException("resolutionFunction");
}

void ContainerBuilder::AddDependency(std::shared_ptr<Dependencies::IDependency> dependency) {
    _dependencies.emplace_back(std::move(dependency));
}

IRegisteredContainerBuilder& ContainerBuilder::RegisterType(const Reflect::Type* type) {
    AddDependency(std::make_shared<Dependencies::TypeDependency>(type));
    _wasAbleToRegisterLast = true;
    return *this;
}

IRegisteredContainerBuilder& ContainerBuilder::Register(Reflect::Object* obj) {
    // A null object is an error in play mode. Outside it the object is skipped and the flag
    // cleared, so Register(nullptr).AsInternal() leaves the previous entry's tags alone.
    if (EngineUtils::IsNullOrEngineNull(obj)) {
        if (EngineUtils::IsPlaying())
            throw Exceptions::ArgumentNullException("obj");
        _wasAbleToRegisterLast = false;
        return *this;
    }
    AddDependency(std::make_shared<Dependencies::ObjectDependency>(obj));
    _wasAbleToRegisterLast = true;
    return *this;
}

IRegisteredContainerBuilder& ContainerBuilder::RegisterFromMethodAsDelegate(UntypedCallable factoryMethod) {
    if (!factoryMethod)
        throw Exceptions::ArgumentNullException("factoryMethod");
    FactoryMethodDelegate factoryMethodDelegate(std::move(factoryMethod));
    AddDependency(std::make_shared<Dependencies::FactoryMethodDelegateDependency>(std::move(factoryMethodDelegate)));
    _wasAbleToRegisterLast = true;
    return *this;
}

IRegisteredContainerBuilder&
ContainerBuilder::RegisterCompositeDependency(std::shared_ptr<Dependencies::CompositeDependency> compositeDependency) {
    if (!compositeDependency)
        throw Exceptions::ArgumentNullException("compositeDependency");
    AddDependency(std::move(compositeDependency));
    _wasAbleToRegisterLast = true;
    return *this;
}

IRegisteredContainerBuilder& ContainerBuilder::AsInternal() {
    // The flag starts false and the registration methods set it after their append, so back() has
    // an entry to return when they have set it.
    if (_wasAbleToRegisterLast)
        _dependencies.back().Tags().insert(&Reflect::TypeOf<InternalOnlyTag>());
    return *this;
}

void ContainerBuilder::CheckIndex(int index) const {
    // Compared as int before the callers cast to size_t, where a negative index would turn into a
    // huge one. With 3 entries, 0 to 2 pass while -1 and 3 throw.
    if (index < 0 || index >= DependenciesCount())
        throw Exceptions::ArgumentOutOfRangeException("index", index);
}

const Reflect::Type* ContainerBuilder::GetType(int index) const {
    CheckIndex(index);
    return _dependencies[static_cast<std::size_t>(index)].GetResultingType();
}

// Hands out a reference, not a copy; do not keep it across a later registration or sort, which may
// move or replace the entries.
const DependencyWithMetadata::TagSet& ContainerBuilder::GetTags(int index) const {
    CheckIndex(index);
    return _dependencies[static_cast<std::size_t>(index)].Tags();
}

Dependencies::ProducedObject ContainerBuilder::GetOrCreateObject(int index) {
    CheckIndex(index);
    return _dependencies[static_cast<std::size_t>(index)].ProduceInitializedObject(_resolutionFunction);
}

bool ContainerBuilder::TrySortTopologically(bool dryRun) {
    const int n = DependenciesCount();
    // Edges run from a needed entry to those that need it: when j depends on k, j goes into
    // successors[k]. Each ordered pair is tested, so the cost grows with the square of the count.
    std::vector<std::vector<int>> successors(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j)
        for (int k = 0; k < n; ++k)
            if (Dependencies::DependencyUtils::DependsOn(&_dependencies[static_cast<std::size_t>(j)],
                                                         &_dependencies[static_cast<std::size_t>(k)]))
                successors[static_cast<std::size_t>(k)].push_back(j);
    std::vector<int> postOrder;
    bool loop = false;
    Sorting::TopologicalSorting::Sort(&successors, n, &postOrder, loop);
    // Leaves before the list is touched, which is what keeps the order unchanged on a loop.
    if (loop)
        return false;
    if (!dryRun) {
        // The reversed post-order puts needed entries first. If entry 0 needs entry 1,
        // successors[1] holds 0, the post-order is 0, 1 and the new list is 1, 0. A second vector
        // is filled because writing in place would overwrite entries still to be read.
        std::vector<DependencyWithMetadata> sorted;
        sorted.reserve(_dependencies.size());
        for (auto it = postOrder.rbegin(); it != postOrder.rend(); ++it)
            sorted.push_back(_dependencies[static_cast<std::size_t>(*it)]);
        _dependencies = std::move(sorted);
    }
    return true;
}

bool ContainerBuilder::DependenciesCanBeResolved(std::vector<UnresolvedPair>* unresolvedDependencies) const {
    if (!unresolvedDependencies)
        throw Exceptions::ArgumentNullException("unresolvedDependencies");
    // Grows along the list, so the answer depends on order: with A needing B, the order A, B
    // reports (A, B) as missing, while B, A reports nothing. Sort first for a meaningful result.
    std::vector<const Reflect::Type*> resolvers;
    std::vector<const Reflect::Type*> missing;
    bool all = true;
    for (const DependencyWithMetadata& dependency : _dependencies) {
        // The buffer is shared by the passes; clearing it keeps one entry's needs from being
        // paired with the next entry's type.
        missing.clear();
        if (!Dependencies::DependencyUtils::DependenciesCanBeResolved(&dependency, resolvers, &missing)) {
            all = false;
            for (const Reflect::Type* need : missing)
                unresolvedDependencies->emplace_back(dependency.GetResultingType(), need);
        }
        // Added after the check, so an entry does not count as the provider of its own need.
        resolvers.push_back(dependency.GetResultingType());
    }
    return all;
}

void ContainerBuilder::EnsureNotEmpty() const {
    if (_dependencies.empty())
        throw Exceptions::InvalidOperationException("Container builder is empty.");
}

} // namespace Corvane::DIFramework
