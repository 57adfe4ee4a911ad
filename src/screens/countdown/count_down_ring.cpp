// The countdown ring.
#include "screens/countdown/count_down_ring.h"

#include "platform/engine/core/time.h"

namespace Core::UI {

// Counts unscaled time down and writes the share left to the image: with 5 seconds in total and 2
// left, the fill is 0.4. The last step writes exactly 0, and a duration of zero or less ends
// without touching the ring.
Engine::Routine CountDownRing(Engine::Ref<Engine::Image> ring, float seconds) {
    float left = seconds;
    while (left > 0.0f) {
        left -= Engine::Time::UnscaledDeltaTime();
        if (Engine::Image* image = ring.Get())
            image->SetFillAmount(left > 0.0f && seconds > 0.0f ? left / seconds : 0.0f);
        co_await Engine::NextFrame{};
    }
}

} // namespace Core::UI
