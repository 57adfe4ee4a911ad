// The one place that puts the platform's systems into the frame, phase by phase in frame order.
#pragma once

namespace Frame {

class FrameParticipants {
public:
    /// Every program that steps the engine calls this once at start-up, before the first frame (the game's
    /// main, the test and benchmark mains, the samples); further calls do nothing. The hooks stay through
    /// engine resets.
    static void Install();
};

} // namespace Frame
