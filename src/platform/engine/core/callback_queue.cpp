// The deferred callback queue.
#include "platform/engine/core/callback_queue.h"

#include "platform/engine/core/time.h"

namespace Engine {

void CallbackQueue::Queue(float unscaledDelay, std::function<void()> deliver) {
    _queue.push_back({Time::UnscaledTime() + unscaledDelay, Time::FrameCount() + 1, std::move(deliver)});
}

void CallbackQueue::Deliver() {
    const float now = Time::UnscaledTime();
    const int frame = Time::FrameCount();
    // Callbacks may queue more; those are for later frames, so the index walk never runs them now.
    for (std::size_t i = 0; i < _queue.size();) {
        if (_queue[i].frame <= frame && _queue[i].due <= now) {
            std::function<void()> deliver = std::move(_queue[i].deliver);
            _queue.erase(_queue.begin() + static_cast<std::ptrdiff_t>(i));
            deliver();
        } else {
            ++i;
        }
    }
}

} // namespace Engine
