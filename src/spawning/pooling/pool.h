// Keeps copies of one template and hands them out again once they are despawned, longest-freed first.
#pragma once

#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "entities/entity_base.h"
#include "platform/engine/core/behaviour.h"
#include "spawning/i_despawnable.h"

namespace Corvane::Spawning::Pooling {

class Pool final : public Engine::Behaviour {
public:
    /// Set before the pool wakes. Copies are deep copies of the template's object (see `Engine::Instantiate`).
    void SetTemplate(Entities::EntityBase* prefab) { _template = prefab; }
    void SetInitialCapacity(int capacity) { _initialCapacity = capacity; }

    /// Every copy made so far, less those found destroyed.
    int Capacity() const { return static_cast<int>(_allObjects.size()); }
    int FreeCount() const { return static_cast<int>(_freeObjects.size()); }

    /// Spawns the copy freed longest ago, or a new copy made at the given place when none is free. Null (error
    /// logged) when the pool cannot make copies.
    Entities::IEntity* GetObject(Engine::Vector3 position, Engine::Quaternion rotation);

    void Awake() override;
    void OnDestroy() override;

private:
    static const Reflect::Registrar _registration;

    struct Copy {
        Engine::Ref<IDespawnable> despawnable;
        Engine::Ref<Entities::IEntity> entity;
    };

    bool CanMakeCopies();
    /// Null when no copy could be made.
    IDespawnable* MakeCopy(Engine::Vector3 position, Engine::Quaternion rotation);
    Entities::EntityBase* Instantiate(Engine::Vector3 position, Engine::Quaternion rotation);
    void OnDespawned(IDespawnable* despawnable);
    void Forget(IDespawnable* despawnable);

    Engine::Ref<Entities::EntityBase> _template;
    int _initialCapacity = 10;
    Engine::Delegate<void(IDespawnable*)> _onDespawned;
    // Keys are the copies' despawnables; the references tell when a copy was destroyed behind the pool's back.
    std::unordered_map<IDespawnable*, Copy> _providersOfObjects;
    std::vector<IDespawnable*> _allObjects;
    std::deque<IDespawnable*> _freeObjects;
    std::unordered_set<IDespawnable*> _freeObjectsSet;
};

} // namespace Corvane::Spawning::Pooling
