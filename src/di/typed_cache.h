// Objects by type: each under its exact type, plus the remembered answer to every other type asked for.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/core/object.h"
#include "platform/reflect/type_of.h"

namespace Corvane::DIFramework {

class TypedCache {
public:
    using Filter = std::function<bool(Reflect::Object*)>;

    /// The object under exactly `type`, else the first added whose type is assignable to it (remembered).
    /// Entries whose object (or owner, see `TryRegister`) has been destroyed since are never answered.
    bool TryGet(const Reflect::Type* type, Reflect::Object*& obj);
    template <class T>
    bool TryGet(T*& obj) {
        Reflect::Object* found = nullptr;
        bool ok = TryGet(&Reflect::TypeOf<T>(), found);
        obj = ok ? Reflect::Cast<T>(found) : nullptr;
        return ok;
    }
    /// False, with the entry, when an object of the same exact type is already held. `lifetime` bounds a plain
    /// object that someone else owns (the container that supplied it): once that engine object is destroyed the
    /// entry is never answered again. An engine object is always bounded by itself. A live entry of the same
    /// exact type blocks the registration; a dead one is replaced.
    bool TryRegister(Reflect::Object* obj, Reflect::Object*& existingObject, const Engine::Object* lifetime = nullptr);
    /// In the order added.
    void AddObjectsTo(std::vector<Reflect::Object*>* targetCollection, const Filter& filter) const;
    void AddAllObjectsOfTypeTo(const Reflect::Type& type, std::vector<Reflect::Object*>* targetCollection) const;
    void Clear();
    std::size_t Count() const { return _allObjects.size(); }

private:
    struct Entry {
        Reflect::Object* object = nullptr;
        /// What the object lives as long as: itself for an engine object, its owner for a borrowed plain object.
        /// Once that is destroyed `object` may be freed memory: it is never read again.
        Engine::Ref<Engine::Object> lifetime;
        bool bounded = false;
        bool Alive() const { return !bounded || lifetime; }
    };

    /// Type to index into `_allObjects`, open addressing; `Clear` keeps the slots so a warm cache never allocates.
    class TypeIndexMap {
    public:
        bool Find(const Reflect::Type* type, std::size_t& index) const;
        void Insert(const Reflect::Type* type, std::size_t index);
        void Clear();

    private:
        struct Slot {
            const Reflect::Type* type = nullptr;
            std::size_t index = 0;
        };
        void Grow();
        std::vector<Slot> _slots;
        std::size_t _count = 0;
    };

    std::vector<Entry> _allObjects;
    TypeIndexMap _objects;
};

} // namespace Corvane::DIFramework
