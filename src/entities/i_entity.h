// An entity: a scene object whose components of a type are looked up among it and its children.
#pragma once

#include <vector>

#include "entities/i_tag_collection.h"
#include "platform/reflect/registration.h"

namespace Engine {
class SceneObject;
}

namespace Corvane::Entities {

class IEntity {
public:
    virtual ~IEntity() = default;

    virtual Engine::SceneObject* GetSceneObject() const = 0;
    /// `component` is what `type` casts to (`Type::CastRaw`); null when nothing is found, and also when a
    /// cached component was destroyed meanwhile.
    virtual bool TryGet(const Reflect::Type& type, void*& component) = 0;
    /// Throws InvalidOperationError when there is no such component.
    virtual void* Get(const Reflect::Type& type) = 0;
    /// Every component of the type, each as `type` casts it; destroyed ones read as null.
    virtual void GetMany(const Reflect::Type& type, std::vector<void*>& out) = 0;
    virtual ITagCollection& Tags() = 0;

    template <class T>
    bool TryGet(T*& component) {
        void* found = nullptr;
        bool result = TryGet(Reflect::TypeOf<T>(), found);
        component = static_cast<T*>(found);
        return result;
    }
    template <class T>
    T* Get() {
        return static_cast<T*>(Get(Reflect::TypeOf<T>()));
    }
    template <class T>
    std::vector<T*> GetMany() {
        std::vector<void*> found;
        GetMany(Reflect::TypeOf<T>(), found);
        std::vector<T*> result;
        result.reserve(found.size());
        for (void* p : found)
            result.push_back(static_cast<T*>(p));
        return result;
    }

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::Entities
