// The evolution window: the most recent right picks, oldest first, up to a fixed capacity.
#pragma once

#include <deque>
#include <vector>

#include "elements/basic_element.h"
#include "platform/engine/core/object.h"

namespace Core::Player::Evolution {

class TransformationBuffer {
public:
    /// A capacity below 1 is taken as 1: a window must hold at least one pick for its shares to mean anything.
    explicit TransformationBuffer(int capacity);

    /// Appends `element`, pushing out the oldest entry when the window is full.
    void Enqueue(BasicElement* element);
    /// Removes the oldest entry; nothing happens on an empty window.
    void Dequeue();
    /// The share of the capacity held by entries identical to `element`.
    float CalculateImpact(const BasicElement* element) const;
    /// The share of the capacity held by entries that belong to `elements` (counted once per matching member).
    float CalculateImpact(const std::vector<Engine::Ref<BasicElement>>& elements) const;

    int Capacity() const { return _capacity; }
    int Count() const { return static_cast<int>(_queue.size()); }
    /// Oldest first.
    const std::deque<Engine::Ref<BasicElement>>& Entries() const { return _queue; }

private:
    std::deque<Engine::Ref<BasicElement>> _queue;
    int _capacity;
};

} // namespace Core::Player::Evolution
