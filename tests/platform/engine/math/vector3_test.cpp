// Vector turning: spherical interpolation, rotating towards, reflection.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/math/vector3.h"

namespace Engine {
namespace {

// Compares vectors component by component within a tolerance, because the turning functions tested
// below go through rounded trigonometry. Expected results are worked out from simple axes and
// angles, so a failure shows which component is off. The smoothing test differs: it feeds position
// and velocity back in frame after frame and checks the path as well as its end.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Vector3, SlerpTurnsTheDirectionAndLerpsTheLength) {
    const float h = std::sqrt(0.5f);
    // Length goes from 2 to 4, so it is 3 halfway, along the 45 degree direction.
    ExpectNear(Vector3::Slerp({2, 0, 0}, {0, 0, 4}, 0.5f), Vector3(h, 0, h) * 3.0f);
    ExpectNear(Vector3::Slerp({1, 0, 0}, {0, 1, 0}, 2.0f), {0, 1, 0});
    // Twice the 90 degree turn is 180 degrees; the clamped call above stops at the end vector.
    ExpectNear(Vector3::SlerpUnclamped({1, 0, 0}, {0, 1, 0}, 2.0f), {-1, 0, 0});
    // Opposite vectors: a half turn about some perpendicular axis, length kept throughout.
    for (Vector3 v : {Vector3::Right(), Vector3::Up(), Vector3(1, 2, 3).Normalized()}) {
        Vector3 mid = Vector3::Slerp(v, -v, 0.5f);
        EXPECT_NEAR(mid.Magnitude(), 1.0f, 1e-4f);
        EXPECT_NEAR(Vector3::Dot(mid, v), 0.0f, 1e-4f);
        ExpectNear(Vector3::Slerp(v, -v, 1.0f), -v);
    }
    // A zero vector has no direction to turn from, so the result is a plain lerp: 0.25 of 2 is
    // 0.5.
    ExpectNear(Vector3::Slerp({0, 0, 0}, {0, 2, 0}, 0.25f), {0, 0.5f, 0});
}

TEST(Vector3, RotateTowardsLimitsAngleAndLength) {
    // The full turn is 90 degrees and the length gap is 2; the limits allow 30 degrees and 0.5.
    Vector3 r = Vector3::RotateTowards({1, 0, 0}, {0, 0, 3}, 3.14159265f / 6.0f, 0.5f);
    EXPECT_NEAR(Vector3::Angle(r, {1, 0, 0}), 30.0f, 1e-2f);
    EXPECT_NEAR(r.Magnitude(), 1.5f, 1e-4f);
    ExpectNear(Vector3::RotateTowards({1, 0, 0}, {0, 0, 3}, 10.0f, 10.0f), {0, 0, 3});
}

TEST(Vector3, ReflectMirrorsAboutTheNormal) {
    ExpectNear(Vector3::Reflect({1, -1, 0}, Vector3::Up()), {1, 1, 0});
    ExpectNear(Vector3::Reflect({0, 0, 5}, Vector3::Back()), {0, 0, -5});
}

TEST(Vector3, SmoothDampReachesTheTargetAlongTheLine) {
    Vector3 v{0, 0, 0}, velocity{};
    // Ten simulated seconds, long against the 0.3 s smoothing time. The target's length is 5, so
    // the check in the loop catches an overshoot in any frame.
    for (int frame = 0; frame < 600; ++frame) {
        v = Vector3::SmoothDamp(v, {3, 0, 4}, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(v.Magnitude(), 5.0f + 1e-4f);
    }
    ExpectNear(v, {3, 0, 4}, 1e-3f);
}

} // namespace
} // namespace Engine
