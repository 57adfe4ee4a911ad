// A spawner that hands out the T of a pooled copy; the pool sits on the same object.
#pragma once

#include "platform/engine/core/behaviour.h"
#include "platform/engine/core/scene_object.h"
#include "spawning/errors.h"
#include "spawning/i_spawner.h"
#include "spawning/pooling/pool.h"

namespace Corvane::Spawning::Pooling {

template <class T>
class PoolSpawner : public Engine::Behaviour, public virtual ISpawner<T> {
public:
    void Awake() override { _pool = GetComponent<Pool>(); }

    /// Throws InvalidOperationError when the copy has no T (or the pool could not give a copy).
    T* Spawn(Engine::Vector3 position, Engine::Quaternion rotation) override {
        Pool* pool = _pool.Get();
        if (!pool)
            throw InvalidOperationError("There is no pool at " + GetSceneObject()->ToString() + ".");
        Entities::IEntity* entity = pool->GetObject(position, rotation);
        if (!entity)
            throw InvalidOperationError("The pool at " + GetSceneObject()->ToString() + " gave no object.");
        return entity->template Get<T>();
    }

private:
    Engine::Ref<Pool> _pool;
};

} // namespace Corvane::Spawning::Pooling
