// An entity that remembers, per type, the components found among its object and children.
#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "entities/entity_base.h"
#include "entities/tag_collection.h"

namespace Corvane::Entities {

class CachedEntity final : public EntityBase {
public:
    using EntityBase::Get;
    using EntityBase::GetMany;
    using EntityBase::TryGet;

    /// A failed search is remembered: later components of the type are not found by `TryGet` (nor `Get`).
    bool TryGet(const Reflect::Type& type, void*& component) override;
    void* Get(const Reflect::Type& type) override;
    void GetMany(const Reflect::Type& type, std::vector<void*>& out) override;
    /// Created empty on first use.
    ITagCollection& Tags() override;

    bool SearchInInactiveChildren() const { return _searchInInactiveChildren; }
    void SetSearchInInactiveChildren(bool value) { _searchInInactiveChildren = value; }
    bool RemoveDestroyedComponents() const { return _removeDestroyedComponents; }
    void SetRemoveDestroyedComponents(bool value) { _removeDestroyedComponents = value; }
    void SetClearTagsOnDisable(bool value) { _clearTagsOnDisable = value; }

    void OnDisable() override;

private:
    static const Reflect::Registrar _registration;

    Engine::Component* Search(const Reflect::Type& type) const;
    static void* Hand(const Reflect::Type& type, const Engine::Ref<Engine::Component>& component);

    bool _searchInInactiveChildren = false;
    bool _removeDestroyedComponents = false;
    bool _clearTagsOnDisable = false;
    // Components are held by generation-checked references so that a destroyed one is seen as such and
    // never handed out as a dangling pointer.
    std::unordered_map<const Reflect::Type*, Engine::Ref<Engine::Component>> _cache;
    std::unordered_map<const Reflect::Type*, std::vector<Engine::Ref<Engine::Component>>> _manyCache;
    std::unordered_set<const Reflect::Type*> _tryGetChecked;
    std::unique_ptr<TagCollection> _tagCollection;
};

} // namespace Corvane::Entities
