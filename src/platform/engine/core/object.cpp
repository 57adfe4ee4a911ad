// The engine's base object and its store.
#include "platform/engine/core/object.h"

#include <algorithm>

#include "platform/engine/core/debug.h"
#include "platform/engine/core/detail/object_store.h"
#include "platform/engine/core/scene_object.h"
#include "platform/engine/core/time.h"

namespace Engine {
namespace {
int nextInstanceId = 1;
}

const Reflect::Registrar Object::_registration = Reflect::Class<Object>("Engine::Object").EngineObjectRoot();

Object::Object() : _instanceId(nextInstanceId++) {}
Object::~Object() = default;

std::string Object::ToString() const {
    return _name + " (" + GetType().FullName() + ")";
}

void Object::Destroy(Object* obj) {
    Destroy(obj, 0.0f);
}

namespace {

bool RefuseTransform(const Object* obj) {
    if (!dynamic_cast<const Transform*>(obj))
        return false;
    Debug::LogError("Destroying the transform component is not permitted. Destroy the object instead.", obj);
    return true;
}

} // namespace

void Object::Destroy(Object* obj, float delay) {
    if (!obj || RefuseTransform(obj))
        return;
    if (delay <= 0.0f) {
        if (obj->_destroying)
            return;
        obj->_destroying = true;
    }
    ObjectStore::Instance().QueueDestroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    if (obj && !RefuseTransform(obj))
        ObjectStore::Instance().DestroyNow(obj);
}

Object* Object::Resolve(std::uint32_t slot, std::uint32_t generation) {
    return ObjectStore::Instance().Resolve(slot, generation);
}

Object* Object::Adopt(std::unique_ptr<Object> obj) {
    return ObjectStore::Instance().Adopt(std::move(obj));
}

ObjectStore& ObjectStore::Instance() {
    static ObjectStore store;
    return store;
}

Object* ObjectStore::Adopt(std::unique_ptr<Object> obj) {
    std::uint32_t slot;
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    Object* raw = obj.get();
    raw->_slot = slot;
    raw->_generation = _slots[slot].generation;
    _slots[slot].object = std::move(obj);
    return raw;
}

void ObjectStore::QueueDestroy(Object* obj, float delay) {
    float due = delay > 0.0f ? Time::GetTime() + delay : -1.0f;
    _queue.push_back(Pending{obj->_slot, obj->_generation, due});
}

void ObjectStore::DestroyNow(Object* obj) {
    if (Resolve(obj->_slot, obj->_generation) != obj)
        return;
    obj->_destroying = true;
    obj->TearDown();
    Release(obj);
}

void ObjectStore::Release(Object* obj) {
    // The object may already have been released by a parent's teardown.
    if (Resolve(obj->_slot, obj->_generation) != obj)
        return;
    Slot& s = _slots[obj->_slot];
    std::unique_ptr<Object> owned = std::move(s.object);
    ++s.generation;
    if (s.generation == 0)
        s.generation = 1;
    _freeSlots.push_back(obj->_slot);
    owned.reset();
}

void ObjectStore::ProcessQueue(float scaledTime) {
    // Teardown may queue more destructions; keep going until nothing due is left.
    while (true) {
        _due.clear();
        auto keep =
            std::partition(_queue.begin(), _queue.end(), [&](const Pending& p) { return p.dueTime > scaledTime; });
        _due.assign(keep, _queue.end());
        _queue.erase(keep, _queue.end());
        if (_due.empty())
            return;
        for (const Pending& p : _due) {
            Object* obj = Resolve(p.slot, p.generation);
            if (!obj)
                continue;
            obj->_destroying = true;
            obj->TearDown();
            Release(obj);
        }
    }
}

void ObjectStore::Clear() {
    _queue.clear();
    // Root objects first (their subtrees and components go with them), then whatever is left (assets). A destroy
    // call may make new objects, in slots already passed: go round again until no root is left (a few rounds at
    // most, unless every destroy call makes another object; the rounds are capped for that case).
    for (int round = 0; round < 16; ++round) {
        bool found = false;
        for (std::size_t i = 0; i < _slots.size(); ++i)
            if (auto* obj = dynamic_cast<SceneObject*>(_slots[i].object.get()); obj && !obj->Parent()) {
                DestroyNow(obj);
                found = true;
            }
        if (!found)
            break;
    }
    for (std::size_t i = 0; i < _slots.size(); ++i)
        if (Object* obj = _slots[i].object.get())
            DestroyNow(obj);
    _queue.clear();
}

} // namespace Engine
