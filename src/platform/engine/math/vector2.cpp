// Two-component vector smoothing.
#include "platform/engine/math/vector2.h"

#include "platform/engine/core/time.h"

namespace Engine {

// Moves a position towards a target like a critically damped spring; the caller keeps
// `currentVelocity` from one call to the next, and the overload without a step length only adds
// the frame time before handing over to the other.
Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::DeltaTime());
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Rational approximation of exp(-x): x = 0 gives 1, so a zero step changes nothing, and x = 1
    // gives 1 / 2.715 = 0.368.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    Vector2 clampedTarget = current - change;
    Vector2 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    Vector2 output = clampedTarget + (change + temp) * decay;
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        currentVelocity = Zero();
    }
    return output;
}

} // namespace Engine
