// Keeps copies of one template and hands them out again once they are despawned, longest-freed first.
#include "spawning/pooling/pool.h"

#include <algorithm>

#include "platform/engine/core/debug.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/resources/instantiate.h"

namespace Corvane::Spawning::Pooling {

const Reflect::Registrar Pool::_registration = Reflect::Class<Pool>("Corvane::Spawning::Pooling::Pool")
                                                   .Base<Engine::Behaviour>()
                                                   .Field("_template", &Pool::_template)
                                                   .Field("_initialCapacity", &Pool::_initialCapacity);

void Pool::Awake() {
    _onDespawned = Engine::Delegate<void(IDespawnable*)>::Bind(this, &Pool::OnDespawned);
    if (_initialCapacity <= 0 || !CanMakeCopies())
        return;
    for (int i = 0; i < _initialCapacity; ++i)
        if (!MakeCopy(Engine::Vector3::Zero(), Engine::Quaternion::Identity()))
            return;
}

void Pool::OnDestroy() {
    for (auto& [key, copy] : _providersOfObjects)
        if (IDespawnable* despawnable = copy.despawnable.Get())
            despawnable->Despawned().Unsubscribe(_onDespawned);
}

Entities::IEntity* Pool::GetObject(Engine::Vector3 position, Engine::Quaternion rotation) {
    IDespawnable* despawnable = nullptr;
    while (!_freeObjects.empty() && !despawnable) {
        IDespawnable* candidate = _freeObjects.front();
        _freeObjects.pop_front();
        _freeObjectsSet.erase(candidate);
        if (_providersOfObjects.at(candidate).despawnable)
            despawnable = candidate;
        else
            Forget(candidate);
    }
    if (!despawnable) {
        if (!CanMakeCopies())
            return nullptr;
        despawnable = MakeCopy(position, rotation);
        if (!despawnable)
            return nullptr;
        _freeObjects.pop_back();
        _freeObjectsSet.erase(despawnable);
    }
    despawnable->Spawn(position, rotation);
    return _providersOfObjects.at(despawnable).entity.Get();
}

bool Pool::CanMakeCopies() {
    if (!_template) {
        Engine::Debug::LogError("The pool has no template to copy.", this);
        return false;
    }
    if (!_template->GetSceneObject()->GetComponentInChildren<IDespawnable>(true)) {
        Engine::Debug::LogError(
            "The pool's template " + _template->GetSceneObject()->GetName() + " has no despawnable object.", this);
        return false;
    }
    return true;
}

IDespawnable* Pool::MakeCopy(Engine::Vector3 position, Engine::Quaternion rotation) {
    Entities::EntityBase* entity = Instantiate(position, rotation);
    if (!entity)
        return nullptr;
    IDespawnable* despawnable = nullptr;
    if (!entity->TryGet(despawnable)) {
        // An inactive template gives inactive copies, which entities do not search unless told to.
        Engine::Debug::LogError("The pool's copy of " + _template->GetSceneObject()->GetName() +
                                    " has no despawnable object its entity can find.",
                                this);
        Engine::Object::Destroy(entity->GetSceneObject());
        return nullptr;
    }
    if (_providersOfObjects.contains(despawnable))
        Forget(despawnable); // a destroyed copy's address, reused
    despawnable->Despawned().Subscribe(_onDespawned);
    _allObjects.push_back(despawnable);
    _freeObjects.push_back(despawnable);
    _freeObjectsSet.insert(despawnable);
    _providersOfObjects[despawnable] = Copy{despawnable, static_cast<Entities::IEntity*>(entity)};
    despawnable->Despawn();
    return despawnable;
}

Entities::EntityBase* Pool::Instantiate(Engine::Vector3 position, Engine::Quaternion rotation) {
    const Engine::SceneObject* source = _template->GetSceneObject();
    Engine::SceneObject* copy = Engine::Instantiate(source, position, rotation, GetSceneObject());
    if (!copy)
        return nullptr;
    // The copy's entity sits where the template's does, unless a component before it could not be copied.
    const auto& sourceComponents = source->Components();
    std::size_t index =
        std::find(sourceComponents.begin(), sourceComponents.end(), _template.Get()) - sourceComponents.begin();
    Entities::EntityBase* entity =
        index < copy->Components().size() ? dynamic_cast<Entities::EntityBase*>(copy->Components()[index]) : nullptr;
    return entity ? entity : copy->GetComponent<Entities::EntityBase>();
}

void Pool::Forget(IDespawnable* despawnable) {
    _providersOfObjects.erase(despawnable);
    std::erase(_allObjects, despawnable);
    std::erase(_freeObjects, despawnable);
    _freeObjectsSet.erase(despawnable);
}

void Pool::OnDespawned(IDespawnable* despawnable) {
    if (!_freeObjectsSet.insert(despawnable).second)
        return;
    _freeObjects.push_back(despawnable);
}

} // namespace Corvane::Spawning::Pooling
