// Keeps copies of one template and hands them out again once they are despawned, longest-freed first.
#include "spawning/pooling/pool.h"

#include <algorithm>

#include "platform/engine/core/debug.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/resources/instantiate.h"

namespace Corvane::Spawning::Pooling {

// Lends out copies of a template and takes them back through their Despawned event. _copies holds
// the copies by instance id, _freeIds gives the order of reuse, and _freeIdSet holds the same ids
// as the queue, so that none is queued twice; the two must change together. GetObject takes the
// front of the queue or makes a copy when no live one is free, and OnDespawned puts a returned
// copy at the back.
const Reflect::Registrar Pool::_registration = Reflect::Class<Pool>("Corvane::Spawning::Pooling::Pool")
                                                   .Base<Engine::Behaviour>()
                                                   .Field("_template", &Pool::_template)
                                                   .Field("_initialCapacity", &Pool::_initialCapacity);

void Pool::Awake() {
    // One stored delegate serves both subscribing and unsubscribing, so OnDestroy removes exactly
    // what MakeCopy added.
    _onDespawned = Engine::Delegate<void(IDespawnable*)>::Bind(this, &Pool::OnDespawned);
    // With no initial capacity the template is not checked here, so a missing one is first logged
    // by GetObject.
    if (_initialCapacity <= 0 || !CanMakeCopies())
        return;
    // Stops at the first failure, since further copies of the same template would most likely fail
    // and log the same way.
    for (int i = 0; i < _initialCapacity; ++i)
        if (!MakeCopy(Engine::Vector3::Zero(), Engine::Quaternion::Identity()))
            return;
}

void Pool::OnDestroy() {
    for (auto& [id, copy] : _copies)
        if (IDespawnable* despawnable = copy.despawnable.Get())
            despawnable->Despawned().Unsubscribe(_onDespawned);
}

// Destroyed copies stay in _copies until the next GetObject, so only live ones are counted.
int Pool::Capacity() const {
    return static_cast<int>(std::count_if(_copies.begin(), _copies.end(),
                                          [](const auto& entry) { return entry.second.despawnable.Get() != nullptr; }));
}

int Pool::FreeCount() const {
    return static_cast<int>(std::count_if(_freeIds.begin(), _freeIds.end(), [this](int id) {
        auto it = _copies.find(id);
        return it != _copies.end() && it->second.despawnable.Get() != nullptr;
    }));
}

Entities::IEntity* Pool::GetObject(Engine::Vector3 position, Engine::Quaternion rotation) {
    // Copies destroyed since the last request leave the pool.
    std::erase_if(_copies, [](const auto& entry) { return !entry.second.despawnable.Get(); });
    IDespawnable* despawnable = nullptr;
    // Ids of destroyed copies may still be queued and are dropped on the way: with 4, 7, 9 queued
    // and copy 4 destroyed, 4 is discarded, 7 is handed out and 9 stays.
    while (!_freeIds.empty() && !despawnable) {
        const int id = _freeIds.front();
        _freeIds.pop_front();
        _freeIdSet.erase(id);
        if (auto it = _copies.find(id); it != _copies.end())
            despawnable = it->second.despawnable.Get();
    }
    if (!despawnable) {
        if (!CanMakeCopies())
            return nullptr;
        despawnable = MakeCopy(position, rotation);
        if (!despawnable)
            return nullptr;
        // MakeCopy queues its new copy as free. The loop above has emptied the queue, so the last
        // id is that copy's, and it must leave both containers before it is handed out.
        _freeIds.pop_back();
        _freeIdSet.erase(IdOf(despawnable));
    }
    despawnable->Spawn(position, rotation);
    return _copies.at(IdOf(despawnable)).entity.Get();
}

int Pool::IdOf(IDespawnable* despawnable) {
    // Despawnables are components; anything else could not be held by reference either.
    auto* obj = dynamic_cast<Engine::Object*>(despawnable);
    return obj ? obj->GetInstanceID() : 0;
}

bool Pool::CanMakeCopies() {
    if (!_template) {
        Engine::Debug::LogError("The pool has no template to copy.", this);
        return false;
    }
    // The search includes inactive objects, so an inactive template passes here and may still fail
    // in MakeCopy.
    if (!_template->GetSceneObject()->GetComponentInChildren<IDespawnable>(true)) {
        Engine::Debug::LogError(
            "The pool's template " + _template->GetSceneObject()->GetName() + " has no despawnable object.", this);
        return false;
    }
    return true;
}

// Returns a copy that is already despawned and queued as free; a caller that wants to use it must
// take it out of the queue itself.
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
    const int id = IdOf(despawnable);
    despawnable->Despawned().Subscribe(_onDespawned);
    _copies[id] = Copy{despawnable, static_cast<Entities::IEntity*>(entity)};
    // Marked as free before Despawn, whose event reaches OnDespawned: that finds the id in the set
    // and does not queue it again.
    _freeIds.push_back(id);
    _freeIdSet.insert(id);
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
    // If the entity is the template's third component, index is 2 and the copy's third component
    // is tried. When that slot is absent or holds no entity, the first entity found on the copy is
    // used.
    std::size_t index =
        std::find(sourceComponents.begin(), sourceComponents.end(), _template.Get()) - sourceComponents.begin();
    Entities::EntityBase* entity =
        index < copy->Components().size() ? dynamic_cast<Entities::EntityBase*>(copy->Components()[index]) : nullptr;
    return entity ? entity : copy->GetComponent<Entities::EntityBase>();
}

void Pool::OnDespawned(IDespawnable* despawnable) {
    const int id = IdOf(despawnable);
    // One despawn may raise the event twice: the first call inserts the id and queues it, the
    // second insert fails and returns. Objects the pool does not know are ignored.
    if (!_copies.contains(id) || !_freeIdSet.insert(id).second)
        return;
    _freeIds.push_back(id);
}

} // namespace Corvane::Spawning::Pooling
