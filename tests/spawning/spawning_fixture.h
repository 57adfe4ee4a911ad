// A pool of "bullets": a template object kept under an inactive holder (so that it never runs) and pools of it.
#pragma once

#include <string>

#include "entities/cached_entity.h"
#include "platform/engine/core/scene_object.h"
#include "spawning/basic_despawnable_object.h"
#include "spawning/pooling/pool.h"
#include "support/engine_fixture.h"

namespace SpawningTest {

/// Stands for the payload of a pooled copy; each woken copy takes the next serial.
class Bullet final : public Engine::Behaviour {
public:
    void Awake() override { serial = ++woken; }

    int serial = 0;
    static inline int woken = 0;

private:
    static const Reflect::Registrar _registration;
};

class PoolTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Bullet::woken = 0;
        templates = Engine::SceneObject::Create("Templates");
        templates->SetActive(false);
        prefabEntity = MakeTemplate("Bullet");
        prefabEntity->GetSceneObject()->AddComponent<Corvane::Spawning::BasicDespawnableObject>();
        prefabEntity->GetSceneObject()->AddComponent<Bullet>();
    }

    /// A template object with an entity on it, under the inactive holder.
    Corvane::Entities::CachedEntity* MakeTemplate(std::string name) {
        auto* obj = Engine::SceneObject::Create(std::move(name), templates);
        return obj->AddComponent<Corvane::Entities::CachedEntity>();
    }

    /// A woken pool on a new object; `configure` runs before it wakes.
    template <class Configure>
    Corvane::Spawning::Pooling::Pool* MakePool(int initialCapacity, Configure configure) {
        auto* obj = Engine::SceneObject::Create("Pool");
        obj->SetActive(false);
        auto* pool = obj->AddComponent<Corvane::Spawning::Pooling::Pool>();
        pool->SetTemplate(prefabEntity);
        pool->SetInitialCapacity(initialCapacity);
        configure(*obj, *pool);
        obj->SetActive(true);
        return pool;
    }
    Corvane::Spawning::Pooling::Pool* MakePool(int initialCapacity) {
        return MakePool(initialCapacity, [](Engine::SceneObject&, Corvane::Spawning::Pooling::Pool&) {});
    }

    static Bullet* BulletOf(Corvane::Entities::IEntity* entity) { return entity->Get<Bullet>(); }

    Engine::SceneObject* templates = nullptr;
    Corvane::Entities::CachedEntity* prefabEntity = nullptr;
};

} // namespace SpawningTest
