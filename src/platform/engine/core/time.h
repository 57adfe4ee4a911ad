// Game time: scaled and unscaled clocks, the time scale and the frame counter.
#pragma once

namespace Engine {

class Time {
public:
    /// Seconds of the current frame, scaled; inside fixed steps the fixed step length.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    /// Scaled seconds since the start of the run (at the start of the current frame).
    static float GetTime();
    static float UnscaledTime();
    static int FrameCount();
    static float TimeScale();
    /// Negative values are clamped to 0.
    static void SetTimeScale(float scale);
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    /// The largest scaled or unscaled delta a frame may have.
    static float MaximumDeltaTime();
    static bool InFixedStep();

private:
    friend class Runtime;
    struct State {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float time = 0.0f;
        float unscaledTime = 0.0f;
        int frameCount = 0;
        float timeScale = 1.0f;
        float fixedDeltaTime = 0.02f;
        float maximumDeltaTime = 1.0f / 3.0f;
        float fixedAccumulator = 0.0f;
        bool inFixedStep = false;
    };
    static State& Get();
};

} // namespace Engine
