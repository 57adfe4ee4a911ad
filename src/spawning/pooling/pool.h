// Keeps copies of one template and hands them out again once they are despawned, longest-freed first.
#pragma once

#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "entities/entity_base.h"
#include "platform/engine/core/behaviour.h"
#include "spawning/i_despawnable.h"

namespace Corvane::Spawning::Pooling {

class Pool final : public Engine::Behaviour {
public:
    /// Set before the pool wakes. Copies are deep copies of the template's object (see `Engine::Instantiate`).
    void SetTemplate(Entities::EntityBase* prefab) { _template = prefab; }
    void SetInitialCapacity(int capacity) { _initialCapacity = capacity; }

    /// The copies made so far that are still alive.
    int Capacity() const;
    /// The free copies still alive.
    int FreeCount() const;

    /// Spawns the copy freed longest ago, or a new copy made at the given place when none is free. Null (error
    /// logged) when the pool cannot make copies.
    Entities::IEntity* GetObject(Engine::Vector3 position, Engine::Quaternion rotation);

    void Awake() override;
    void OnDestroy() override;

private:
    static const Reflect::Registrar _registration;

    /// A copy, held by reference: a copy can be destroyed behind the pool's back (or with its parent).
    struct Copy {
        Engine::Ref<IDespawnable> despawnable;
        Engine::Ref<Entities::IEntity> entity;
    };

    bool CanMakeCopies();
    /// Null when no copy could be made.
    IDespawnable* MakeCopy(Engine::Vector3 position, Engine::Quaternion rotation);
    Entities::EntityBase* Instantiate(Engine::Vector3 position, Engine::Quaternion rotation);
    void OnDespawned(IDespawnable* despawnable);
    /// The instance id of the despawnable's engine object: copies are keyed by ids, never reused, rather than
    /// by addresses, which a destroyed copy hands on.
    static int IdOf(IDespawnable* despawnable);

    Engine::Ref<Entities::EntityBase> _template;
    int _initialCapacity = 10;
    Engine::Delegate<void(IDespawnable*)> _onDespawned;
    std::unordered_map<int, Copy> _copies;
    /// Ids of free copies, longest-freed first; those found destroyed are dropped when reached.
    std::deque<int> _freeIds;
    std::unordered_set<int> _freeIdSet;
};

} // namespace Corvane::Spawning::Pooling
