// A container that turns a composition callback into objects, built once, in dependency order, on first use.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "di/container_builder.h"
#include "di/i_dependency_container.h"
#include "di/typed_cache.h"

namespace Corvane::DIFramework::Containers {

class ConfigurableDependencyContainer final : public IDependencyContainer {
public:
    template <class TKey>
    class TagCollection {
    public:
        template <class Tags>
        void AddMany(const TKey& key, const Tags& tags) {
            auto& set = _tags[key];
            for (const Reflect::Type* tag : tags)
                set.insert(tag);
        }
        bool HasTag(const TKey& key, const Reflect::Type* tag) const {
            auto it = _tags.find(key);
            return it != _tags.end() && it->second.count(tag) != 0;
        }

    private:
        std::unordered_map<TKey, std::unordered_set<const Reflect::Type*>> _tags;
    };

    /// May run several times: once to build, again for every inspection.
    using ComposeDependencies = std::function<void(ContainerBuilder& builder)>;

    explicit ConfigurableDependencyContainer(ComposeDependencies composeDependencies);
    ~ConfigurableDependencyContainer() override;
    /// Its builders' resolution function refers to it: it stays where it was made.
    ConfigurableDependencyContainer(const ConfigurableDependencyContainer&) = delete;
    ConfigurableDependencyContainer& operator=(const ConfigurableDependencyContainer&) = delete;

    bool TryResolve(const Reflect::Type* type, Reflect::Object*& dependency) override;
    /// As `TryResolve`, internal objects included: what the objects being built are given.
    bool TryResolveAllowingInternal(const Reflect::Type* type, Reflect::Object*& dependency);
    bool CanBeResolvedSafe(const Reflect::Type* type) override;
    void GetAllRegisteredExternalObjects(std::vector<Reflect::Object*>* objects) override;
    void GetAllRegisteredObjectsOfType(const Reflect::Type* type, std::vector<Reflect::Object*>* objects) override;

    bool HasLoops();
    bool DependenciesCanBeResolved(std::vector<ContainerBuilder::UnresolvedPair>* unresolvedDependencies);
    std::vector<Dependencies::DependencyWithMetadata> GetRawDependencies();

private:
    void EnsureInitialized();
    void RegisterBuilt(Reflect::Object* dependency);
    bool IsInternal(Reflect::Object* obj) const;
    ContainerBuilder ComposeFresh();

    TypedCache _cache;
    ComposeDependencies _composeDependencies;
    Resolution::PocoInjection::ResolutionFunction _containerBuilderResolutionFunction;
    TypedCache::Filter _isExternal;
    TagCollection<Reflect::Object*> _objectTags;
    /// Plain objects this container built, in build order; released in reverse order.
    std::vector<std::unique_ptr<Reflect::Object>> _ownedObjects;
    bool _initialized = false;
};

} // namespace Corvane::DIFramework::Containers
