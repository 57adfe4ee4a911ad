// Owns every live engine object in numbered slots and carries out destruction at the end of the frame.
// Internal to the platform (a detail/ header): game code and the libraries use Object, Ref and Destroy.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/core/object.h"

namespace Engine {

class ObjectStore {
public:
    static ObjectStore& Instance();

    Object* Adopt(std::unique_ptr<Object> obj);
    Object* Resolve(std::uint32_t slot, std::uint32_t generation) const {
        if (slot >= _slots.size())
            return nullptr;
        const Slot& s = _slots[slot];
        return s.generation == generation ? s.object.get() : nullptr;
    }

    /// Queues a destruction for the end of the frame (or after a scaled delay).
    void QueueDestroy(Object* obj, float delay);
    /// Tears down and deletes now.
    void DestroyNow(Object* obj);
    /// Runs every queued destruction that is due, including those queued while running.
    void ProcessQueue(float scaledTime);

    /// Destroys every remaining object (between tests, at exit).
    void Clear();

private:
    struct Slot {
        std::unique_ptr<Object> object;
        std::uint32_t generation = 1;
    };
    struct Pending {
        std::uint32_t slot;
        std::uint32_t generation;
        float dueTime;
    };

    void Release(Object* obj);

    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _freeSlots;
    std::vector<Pending> _queue;
    std::vector<Pending> _due;
};

} // namespace Engine
