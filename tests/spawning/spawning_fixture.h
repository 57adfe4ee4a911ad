// A pool of "bullets" built in code: an inactive template object and a factory that makes woken copies of it.
#pragma once

#include <string>

#include "entities/cached_entity.h"
#include "platform/engine/core/scene_object.h"
#include "spawning/basic_despawnable_object.h"
#include "spawning/pooling/pool.h"
#include "support/engine_fixture.h"

namespace SpawningTest {

/// Stands for the payload of a pooled copy.
class Bullet final : public Engine::Behaviour {
public:
    int serial = 0;
};

class PoolTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        prefab = Engine::SceneObject::Create("Bullet");
        prefab->SetActive(false);
        prefab->AddComponent<Corvane::Spawning::BasicDespawnableObject>();
        prefab->AddComponent<Bullet>();
        prefabEntity = prefab->AddComponent<Corvane::Entities::CachedEntity>();
    }

    /// Copies the template's kinds of components onto a new object; each copy gets the next serial.
    Corvane::Spawning::Pooling::Pool::CopyFactory Factory() {
        return [this](Corvane::Entities::EntityBase& source, Engine::SceneObject* parent, Engine::Vector3 position,
                      Engine::Quaternion rotation) -> Corvane::Entities::EntityBase* {
            auto* copy = Engine::SceneObject::Create(source.GetSceneObject()->GetName(), parent);
            copy->GetTransform()->SetPositionAndRotation(position, rotation);
            if (source.GetComponent<Corvane::Spawning::BasicDespawnableObject>())
                copy->AddComponent<Corvane::Spawning::BasicDespawnableObject>();
            copy->AddComponent<Bullet>()->serial = ++copies;
            return copy->AddComponent<Corvane::Entities::CachedEntity>();
        };
    }

    /// A woken pool on a new object; `configure` runs before it wakes.
    template <class Configure>
    Corvane::Spawning::Pooling::Pool* MakePool(int initialCapacity, Configure configure) {
        auto* obj = Engine::SceneObject::Create("Pool");
        obj->SetActive(false);
        auto* pool = obj->AddComponent<Corvane::Spawning::Pooling::Pool>();
        pool->SetTemplate(prefabEntity);
        pool->SetInitialCapacity(initialCapacity);
        pool->SetCopyFactory(Factory());
        configure(*obj, *pool);
        obj->SetActive(true);
        return pool;
    }
    Corvane::Spawning::Pooling::Pool* MakePool(int initialCapacity) {
        return MakePool(initialCapacity, [](Engine::SceneObject&, Corvane::Spawning::Pooling::Pool&) {});
    }

    static Bullet* BulletOf(Corvane::Entities::IEntity* entity) { return entity->Get<Bullet>(); }

    Engine::SceneObject* prefab = nullptr;
    Corvane::Entities::CachedEntity* prefabEntity = nullptr;
    int copies = 0;
};

} // namespace SpawningTest
