// Game time.
#include "platform/engine/core/time.h"

#include <algorithm>

namespace Engine {

// Holds the run's clock values in one function-local static, built with its defaults on first use,
// which the accessors here read and the two setters write after clamping.
Time::State& Time::Get() {
    static State state;
    return state;
}

float Time::DeltaTime() {
    return Get().inFixedStep ? Get().fixedDeltaTime : Get().deltaTime;
}
float Time::UnscaledDeltaTime() {
    return Get().unscaledDeltaTime;
}
float Time::GetTime() {
    return Get().time;
}
float Time::UnscaledTime() {
    return Get().unscaledTime;
}
int Time::FrameCount() {
    return Get().frameCount;
}
float Time::TimeScale() {
    return Get().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A NaN also ends as 0, since the comparison inside std::max fails.
    Get().timeScale = std::max(0.0f, scale);
}
float Time::FixedDeltaTime() {
    return Get().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // The floor keeps the step length above zero: 0 or -1 is stored as 0.0001.
    Get().fixedDeltaTime = std::max(0.0001f, seconds);
}
float Time::MaximumDeltaTime() {
    return Get().maximumDeltaTime;
}
bool Time::InFixedStep() {
    return Get().inFixedStep;
}

} // namespace Engine
