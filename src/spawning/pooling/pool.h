// Keeps copies of one template and hands them out again once they are despawned, longest-freed first.
#pragma once

#include <deque>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "entities/entity_base.h"
#include "platform/engine/core/behaviour.h"
#include "spawning/i_despawnable.h"

namespace Corvane::Spawning::Pooling {

class Pool final : public Engine::Behaviour {
public:
    /// Makes one copy of `prefab` under `parent` at a world position and rotation, woken, and returns its entity.
    using CopyFactory = std::function<Entities::EntityBase*(Entities::EntityBase& prefab, Engine::SceneObject* parent,
                                                            Engine::Vector3 position, Engine::Quaternion rotation)>;

    /// Set before the pool wakes: how copies of the template are made.
    void SetCopyFactory(CopyFactory factory) { _copyFactory = std::move(factory); }
    void SetTemplate(Entities::EntityBase* prefab) { _template = prefab; }
    void SetInitialCapacity(int capacity) { _initialCapacity = capacity; }

    /// Every copy made so far.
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
    IDespawnable* MakeCopy(Engine::Vector3 position, Engine::Quaternion rotation);
    void OnDespawned(IDespawnable* despawnable);

    Engine::Ref<Entities::EntityBase> _template;
    int _initialCapacity = 10;
    CopyFactory _copyFactory;
    Engine::Delegate<void(IDespawnable*)> _onDespawned;
    // Keys are the copies' despawnables; the references tell when a copy was destroyed behind the pool's back.
    std::unordered_map<IDespawnable*, Copy> _providersOfObjects;
    std::vector<IDespawnable*> _allObjects;
    std::deque<IDespawnable*> _freeObjects;
    std::unordered_set<IDespawnable*> _freeObjectsSet;
};

} // namespace Corvane::Spawning::Pooling
