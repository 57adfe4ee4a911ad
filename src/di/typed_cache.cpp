// The typed cache's look-up and registration.
#include "di/typed_cache.h"

#include <algorithm>
#include <cstdint>

#include "di/exceptions/errors.h"

namespace Corvane::DIFramework {

// Stores objects and finds them again by a requested type, which may be a base or interface of the
// object's own type. `_allObjects` holds the entries, and `_objects` maps a type to an index in
// it, so a repeated look-up skips the scan. Single entries are not removed, which keeps the
// indices valid until `Clear` empties both. Entries whose lifetime object is gone are passed over.
bool TypedCache::TryGet(const Reflect::Type* type, Reflect::Object*& obj) {
    obj = nullptr;
    if (!type)
        throw Exceptions::ArgumentNullException("type");
    std::size_t index = 0;
    if (_objects.Find(type, index)) {
        const Entry& entry = _allObjects[index];
        if (entry.Alive()) {
            obj = entry.object;
            return true;
        }
        // The remembered answer is gone: look again among the live ones.
    }
    // Scans in storage order, so when several live objects fit the type, the one at the lowest
    // index is chosen.
    for (std::size_t i = 0; i < _allObjects.size(); ++i) {
        const Entry& entry = _allObjects[i];
        if (entry.Alive() && type->IsAssignableFrom(entry.object->GetType())) {
            // Remembers the answer for the requested type and overwrites an index that led to a
            // dead entry. A miss is not remembered, since a fitting object may be registered
            // later.
            _objects.Insert(type, i);
            obj = entry.object;
            return true;
        }
    }
    return false;
}

bool TypedCache::TryRegister(Reflect::Object* obj, Reflect::Object*& existingObject, const Engine::Object* lifetime) {
    existingObject = nullptr;
    if (!obj)
        throw Exceptions::ArgumentNullException("obj");
    Entry entry;
    entry.object = obj;
    // An engine object is bound to its own lifetime, and the one passed in is ignored.
    if (auto* engineObject = dynamic_cast<Engine::Object*>(obj))
        lifetime = engineObject;
    if (lifetime) {
        entry.lifetime = const_cast<Engine::Object*>(lifetime);
        // Tells an entry that was given a lifetime from one that has none.
        entry.bounded = true;
    }
    const Reflect::Type* exact = &obj->GetType();
    std::size_t index = 0;
    if (_objects.Find(exact, index)) {
        Entry& held = _allObjects[index];
        if (held.Alive()) {
            existingObject = held.object;
            return false;
        }
        // Same exact type, so every answer remembered for this entry still fits the newcomer.
        held = entry;
        return true;
    }
    _allObjects.push_back(entry);
    // The index is that of the entry just appended, so the push must come first.
    _objects.Insert(exact, _allObjects.size() - 1);
    return true;
}

void TypedCache::AddObjectsTo(std::vector<Reflect::Object*>* targetCollection, const Filter& filter) const {
    if (!targetCollection)
        throw Exceptions::ArgumentNullException("targetCollection");
    if (!filter)
        throw Exceptions::ArgumentNullException("filter");
    // Matches are appended; what the target already holds is kept.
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
    // Both must be emptied together, as an index left in the map would point past the end of the
    // vector.
    _allObjects.clear();
    _objects.Clear();
}

namespace {

// Drops the low address bits, which alignment tends to make equal, then multiplies to mix the
// rest. The mask works only for power-of-two table sizes. Address 0x1230 becomes 0x123, and with
// mask 15 the product ends in slot 15.
std::size_t SlotOf(const Reflect::Type* type, std::size_t mask) {
    auto bits = reinterpret_cast<std::uintptr_t>(type);
    return static_cast<std::size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull) & mask;
}

} // namespace

bool TypedCache::TypeIndexMap::Find(const Reflect::Type* type, std::size_t& index) const {
    if (_slots.empty())
        return false;
    const std::size_t mask = _slots.size() - 1;
    // Linear probing that wraps round: after slot 15 of 16 comes (15 + 1) & 15 = 0. An empty slot
    // proves the type absent, because slots are not freed one by one.
    for (std::size_t i = SlotOf(type, mask);; i = (i + 1) & mask) {
        const Slot& slot = _slots[i];
        if (!slot.type)
            return false;
        if (slot.type == type) {
            index = slot.index;
            return true;
        }
    }
}

void TypedCache::TypeIndexMap::Insert(const Reflect::Type* type, std::size_t index) {
    // At most half full, so every probe ends on an empty slot.
    if ((_count + 1) * 2 > _slots.size())
        Grow();
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t i = SlotOf(type, mask);; i = (i + 1) & mask) {
        Slot& slot = _slots[i];
        if (!slot.type) {
            slot = Slot{type, index};
            ++_count;
            return;
        }
        if (slot.type == type) {
            // The type is already present, so only its index changes and `_count` stays the same.
            slot.index = index;
            return;
        }
    }
}

void TypedCache::TypeIndexMap::Grow() {
    std::vector<Slot> old;
    old.swap(_slots);
    // Sizes stay powers of two, as the mask requires. The first insert makes 16 slots, and the
    // ninth type, with 9 * 2 = 18 > 16, doubles them to 32.
    _slots.resize(old.empty() ? 16 : old.size() * 2);
    // `Insert` counts each entry again, and each needs a new slot because the mask has changed.
    // The doubled table has room for all of them, so this does not grow again.
    _count = 0;
    for (const Slot& slot : old)
        if (slot.type)
            Insert(slot.type, slot.index);
}

void TypedCache::TypeIndexMap::Clear() {
    // Empties the slots but keeps the table's size, so refilling it needs no new allocation up to
    // the same count.
    std::fill(_slots.begin(), _slots.end(), Slot{});
    _count = 0;
}

} // namespace Corvane::DIFramework
