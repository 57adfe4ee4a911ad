// Three-component vector turning and smoothing.
#include "platform/engine/math/vector3.h"

#include "platform/engine/core/time.h"

namespace Engine {
namespace {

// A unit vector perpendicular to the unit vector `v`.
Vector3 AnyPerpendicular(Vector3 v) {
    // The cross product's length is the sine of the angle to the x axis, so it vanishes when `v`
    // lies along x; y is then far enough away to serve instead.
    Vector3 axis = Vector3::Cross(v, Vector3::Right());
    if (axis.SqrMagnitude() < 1e-6f)
        axis = Vector3::Cross(v, Vector3::Up());
    return axis.Normalized();
}

// Turns the unit vector `from` by `angle` radians in the plane spanned with the unit vector `towards`.
Vector3 TurnInPlane(Vector3 from, Vector3 towards, float angle) {
    Vector3 axis = Vector3::Cross(from, towards);
    // Parallel and opposite vectors span no plane. For opposite ones any perpendicular axis gives
    // a valid half turn.
    axis = axis.SqrMagnitude() < 1e-12f ? AnyPerpendicular(from) : axis.Normalized();
    // Rodrigues' rotation formula without its term along the axis, which is zero because the axis
    // is perpendicular to `from`.
    return from * std::cos(angle) + Vector3::Cross(axis, from) * std::sin(angle);
}

} // namespace

// Direction and length are blended separately: (2, 0, 0) to (0, 4, 0) at t = 0.5 turns 45 degrees
// and has length 3, giving about (2.12, 2.12, 0).
Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    float ma = a.Magnitude(), mb = b.Magnitude();
    if (ma < 1e-5f || mb < 1e-5f)
        return LerpUnclamped(a, b, t);
    Vector3 da = a / ma, db = b / mb;
    float angle = std::acos(Mathf::Clamp(Dot(da, db), -1.0f, 1.0f));
    return TurnInPlane(da, db, angle * t) * (ma + (mb - ma) * t);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
    float mc = current.Magnitude(), mt = target.Magnitude();
    // A vector this short has no usable direction, so the step becomes a straight move and the
    // angle limit plays no part.
    if (mc < 1e-5f || mt < 1e-5f)
        return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 dc = current / mc, dt = target / mt;
    float angle = std::acos(Mathf::Clamp(Dot(dc, dt), -1.0f, 1.0f));
    Vector3 direction = angle <= maxRadiansDelta ? dt : TurnInPlane(dc, dt, maxRadiansDelta);
    return direction * Mathf::MoveTowards(mc, mt, maxMagnitudeDelta);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::DeltaTime());
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // Keeps omega finite for a zero or negative time; it is at most about 20000.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Limits the distance the spring sees, and so its speed: `maxSpeed` 10 with `smoothTime` 0.3
    // pulls as if the target were at most 3 away.
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    Vector3 clampedTarget = current - change;
    Vector3 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    Vector3 output = clampedTarget + (change + temp) * decay;
    // Positive once the output lies beyond the real target, not the clamped one. Velocity is
    // cleared too, or the next step would carry on past it.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        currentVelocity = Zero();
    }
    return output;
}

} // namespace Engine
