// The evolution window.
#include "player/evolution/transformation_buffer.h"

#include <algorithm>

namespace Core::Player::Evolution {

// Keeps a sliding window of element references in a deque, filled at the back and emptied from the
// front. Both impact queries divide by the capacity rather than the current count, so a
// part-filled window yields smaller shares, and the floor of 1 keeps that divisor from being zero.
TransformationBuffer::TransformationBuffer(int capacity) : _capacity(std::max(capacity, 1)) {}

void TransformationBuffer::Enqueue(BasicElement* element) {
    if (static_cast<int>(_queue.size()) + 1 > _capacity)
        _queue.pop_front();
    _queue.emplace_back(element);
}

void TransformationBuffer::Dequeue() {
    if (!_queue.empty())
        _queue.pop_front();
}

float TransformationBuffer::CalculateImpact(const BasicElement* element) const {
    const auto count = std::count_if(_queue.begin(), _queue.end(),
                                     [element](const Engine::Ref<BasicElement>& e) { return e.Get() == element; });
    return static_cast<float>(count) / static_cast<float>(_capacity);
}

float TransformationBuffer::CalculateImpact(const std::vector<Engine::Ref<BasicElement>>& elements) const {
    int count = 0;
    // A member listed twice in `elements` counts twice for one entry.
    for (const Engine::Ref<BasicElement>& entry : _queue)
        for (const Engine::Ref<BasicElement>& member : elements)
            if (member.Get() == entry.Get())
                ++count;
    return static_cast<float>(count) / static_cast<float>(_capacity);
}

} // namespace Core::Player::Evolution
