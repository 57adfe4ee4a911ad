// Callbacks delivered later on the main thread: after an unscaled delay, and never in the frame that queued them.
#pragma once

#include <functional>
#include <vector>

namespace Engine {

/// Outside SDKs answer through one of these, so that no callback runs inside the call that caused it.
class CallbackQueue {
public:
    void Queue(float unscaledDelay, std::function<void()> deliver);
    /// Runs every callback that is due; callbacks queued meanwhile wait for a later frame.
    void Deliver();
    void Clear() { _queue.clear(); }
    bool Empty() const { return _queue.empty(); }

private:
    struct Pending {
        float due = 0.0f;
        int frame = 0;
        std::function<void()> deliver;
    };
    std::vector<Pending> _queue;
};

} // namespace Engine
