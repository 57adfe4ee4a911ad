// The typed cache's look-up and registration.
#include "di/typed_cache.h"

#include "di/exceptions/errors.h"

namespace Corvane::DIFramework {

bool TypedCache::TryGet(const Reflect::Type* type, Reflect::Object*& obj) {
    obj = nullptr;
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    auto it = _objects.find(type);
    if (it != _objects.end()) {
        const Entry& entry = _allObjects[it->second];
        if (!entry.Alive())
            return false;
        obj = entry.object;
        return true;
    }
    for (std::size_t i = 0; i < _allObjects.size(); ++i) {
        const Entry& entry = _allObjects[i];
        if (entry.Alive() && type->IsAssignableFrom(entry.object->GetType())) {
            _objects.emplace(type, i);
            obj = entry.object;
            return true;
        }
    }
    return false;
}

bool TypedCache::TryRegister(Reflect::Object* obj, Reflect::Object*& existingObject) {
    existingObject = nullptr;
    if (!obj)
        throw Exceptions::ArgumentNullException("obj");
    const Reflect::Type* exact = &obj->GetType();
    auto it = _objects.find(exact);
    if (it != _objects.end()) {
        existingObject = _allObjects[it->second].object;
        return false;
    }
    Entry entry;
    entry.object = obj;
    if (auto* engineObject = dynamic_cast<Engine::Object*>(obj)) {
        entry.engineObject = engineObject;
        entry.isEngineObject = true;
    }
    _allObjects.push_back(entry);
    _objects.emplace(exact, _allObjects.size() - 1);
    return true;
}

void TypedCache::AddObjectsTo(std::vector<Reflect::Object*>* targetCollection, const Filter& filter) const {
    if (!targetCollection)
        throw Exceptions::ArgumentNullException("targetCollection");
    if (!filter)
        throw Exceptions::ArgumentNullException("filter");
    for (const Entry& entry : _allObjects)
        if (entry.Alive() && filter(entry.object))
            targetCollection->push_back(entry.object);
}

void TypedCache::AddAllObjectsOfTypeTo(const Reflect::Type& type,
                                       std::vector<Reflect::Object*>* targetCollection) const {
    if (!targetCollection)
        throw Exceptions::ArgumentNullException("targetCollection");
    for (const Entry& entry : _allObjects)
        if (entry.Alive() && type.IsInstance(entry.object))
            targetCollection->push_back(entry.object);
}

void TypedCache::Clear() {
    _allObjects.clear();
    _objects.clear();
}

} // namespace Corvane::DIFramework
