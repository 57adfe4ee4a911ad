// An entity that remembers, per type, the components found among its object and children.
#include "entities/cached_entity.h"

#include <algorithm>

#include "entities/errors.h"
#include "platform/engine/core/scene_object.h"

namespace Corvane::Entities {

// Answers component lookups from per-type caches and walks the object hierarchy when a cache has
// no usable entry. Single lookups go through TryGet, on which Get builds, and also remember failed
// searches; GetMany keeps separate lists, so it can return components of a type that TryGet has
// given up on. References are checked when handed out, so a destroyed component comes back as
// null.
const Reflect::Registrar CachedEntity::_registration =
    Reflect::Class<CachedEntity>("Corvane::Entities::CachedEntity")
        .Base<EntityBase>()
        .Field("_searchInInactiveChildren", &CachedEntity::_searchInInactiveChildren)
        .Field("_removeDestroyedComponents", &CachedEntity::_removeDestroyedComponents)
        .Field("_clearTagsOnDisable", &CachedEntity::_clearTagsOnDisable);

bool CachedEntity::TryGet(const Reflect::Type& type, void*& component) {
    if (auto it = _cache.find(&type); it != _cache.end()) {
        // With _removeDestroyedComponents off, a cached entry is final: once its component is
        // destroyed, the call still returns true but hands out null. With it on, the entry is
        // erased and the search below runs again, even though the type is already marked as
        // checked.
        if (!_removeDestroyedComponents || it->second) {
            component = Hand(type, it->second);
            return true;
        }
        _cache.erase(it);
    } else if (_tryGetChecked.contains(&type)) {
        component = nullptr;
        return false;
    }
    Engine::Component* found = Search(type);
    _tryGetChecked.insert(&type);
    if (!found) {
        component = nullptr;
        return false;
    }
    _cache[&type] = found;
    component = type.CastRaw(found);
    return true;
}

void* CachedEntity::Get(const Reflect::Type& type) {
    void* component = nullptr;
    if (!TryGet(type, component))
        throw InvalidOperationError("There is no component of type " + type.FullName() + " in " +
                                    GetSceneObject()->ToString() + " or its children.");
    return component;
}

void CachedEntity::GetMany(const Reflect::Type& type, std::vector<void*>& out) {
    auto it = _manyCache.find(&type);
    // One destroyed entry is enough to rebuild the whole list. An empty list is never stale, so a
    // type that had no components at the first call keeps its empty result.
    bool stale = it != _manyCache.end() && _removeDestroyedComponents &&
                 std::any_of(it->second.begin(), it->second.end(), [](const auto& c) { return !c; });
    if (it == _manyCache.end() || stale) {
        std::vector<Engine::Ref<Engine::Component>> found;
        GetSceneObject()->VisitHierarchy(_searchInInactiveChildren, [&](const Engine::SceneObject* o) {
            for (Engine::Component* c : o->Components())
                if (type.IsInstance(c))
                    found.emplace_back(c);
            return true;
        });
        it = _manyCache.insert_or_assign(&type, std::move(found)).first;
    }
    out.clear();
    out.reserve(it->second.size());
    for (const auto& c : it->second)
        out.push_back(Hand(type, c));
}

ITagCollection& CachedEntity::Tags() {
    if (!_tagCollection)
        _tagCollection = std::make_unique<TagCollection>();
    return *_tagCollection;
}

void CachedEntity::OnDisable() {
    if (_clearTagsOnDisable)
        Tags().Clear();
}

Engine::Component* CachedEntity::Search(const Reflect::Type& type) const {
    Engine::Component* found = nullptr;
    GetSceneObject()->VisitHierarchy(_searchInInactiveChildren, [&](const Engine::SceneObject* o) {
        found = o->GetComponent(type);
        // Returning false ends the walk, so the first match in visiting order wins.
        return found == nullptr;
    });
    return found;
}

// The cast goes through the requested type before the pointer becomes void*, since a base of a
// class with several bases can lie at a different address.
void* CachedEntity::Hand(const Reflect::Type& type, const Engine::Ref<Engine::Component>& component) {
    Engine::Component* live = component.Get();
    return live ? type.CastRaw(live) : nullptr;
}

} // namespace Corvane::Entities
