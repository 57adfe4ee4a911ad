// Scalar helpers: smoothing steps that settle without overshooting, and gradient noise.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/math/mathf.h"

namespace Engine {
namespace {

TEST(Mathf, SmoothDampSettlesOnTheTargetWithoutOvershooting) {
    // The 600 frames below are 10 seconds, ten times the longest smoothing time, which leaves room
    // to settle within the tolerance.
    for (float smoothTime : {0.05f, 0.3f, 1.0f}) {
        for (float target : {10.0f, -4.0f}) {
            SCOPED_TRACE(testing::Message() << "smoothTime " << smoothTime << " target " << target);
            float value = 0, velocity = 0, previous = 0;
            for (int frame = 0; frame < 600; ++frame) {
                // The call updates velocity through its argument, so the same variable has to be
                // carried from frame to frame.
                value = Mathf::SmoothDamp(value, target, velocity, smoothTime, Mathf::Infinity, 1.0f / 60.0f);
                // Starting from 0, comparing magnitudes lets one pair of checks serve both the
                // positive and the negative target: never past it, and never moving back.
                ASSERT_LE(std::fabs(value), std::fabs(target));
                ASSERT_GE(std::fabs(value), std::fabs(previous)) << "frame " << frame;
                previous = value;
            }
            EXPECT_NEAR(value, target, 1e-3f);
        }
    }
}

TEST(Mathf, SmoothDampRespectsMaxSpeedAndZeroSteps) {
    float value = 0, velocity = 0;
    for (int frame = 0; frame < 10; ++frame) {
        float before = value;
        value = Mathf::SmoothDamp(value, 100, velocity, 0.1f, 5.0f, 0.1f);
        // A speed limit of 5 over a step of 0.1 allows at most 0.5 per call, however far away the
        // target is.
        EXPECT_LE(value - before, 0.5f + 1e-4f);
    }
    // At rest on the target with a zero step: nothing moves and nothing becomes NaN.
    float still = 3, stillVelocity = 0;
    EXPECT_EQ(Mathf::SmoothDamp(still, 3, stillVelocity, 0.2f, Mathf::Infinity, 0.0f), 3.0f);
    EXPECT_EQ(stillVelocity, 0.0f);
}

TEST(Mathf, SmoothDampAngleTakesTheShortWayRound) {
    float angle = 350, velocity = 0;
    for (int frame = 0; frame < 300; ++frame)
        angle = Mathf::SmoothDampAngle(angle, 10, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
    // The short way from 350 to 10 is 20 degrees forward. The result runs on to 370 and is not
    // wrapped back to 10.
    EXPECT_NEAR(angle, 370.0f, 1e-2f);
}

TEST(Mathf, PerlinNoiseIsDeterministicContinuousAndInRange) {
    // The extremes start at the wrong ends of the range, so the first samples replace them.
    float lo = 1, hi = 0, maxJump = 0;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 50; ++j) {
            float x = i * 0.073f - 3.1f, y = j * 0.61f + 1000.2f;
            float n = Mathf::PerlinNoise(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
            lo = std::fmin(lo, n);
            hi = std::fmax(hi, n);
            // A step of a thousandth in x should change the noise only slightly. The largest
            // change seen is checked after the loops.
            maxJump = std::fmax(maxJump, std::fabs(Mathf::PerlinNoise(x + 1e-3f, y) - n));
        }
    }
    // These two bounds show that the noise really varies, since a constant 0.5 would pass the
    // checks inside the loop.
    EXPECT_LT(lo, 0.3f);
    EXPECT_GT(hi, 0.7f);
    EXPECT_LT(maxJump, 0.01f);
    // Gradient noise is zero at whole coordinates, which is the middle of the 0 to 1 range.
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3, -7), 0.5f);
    // The pattern repeats every 256 units in x.
    EXPECT_NEAR(Mathf::PerlinNoise(0.3f, 0.6f), Mathf::PerlinNoise(256.3f, 0.6f), 1e-4f);
    EXPECT_NE(Mathf::PerlinNoise(0.3f, 0.6f), Mathf::PerlinNoise(0.6f, 0.3f));
    EXPECT_EQ(Mathf::PerlinNoise(NAN, 1), 0.5f);
    // Coordinates of 3e9 do not fit a 32-bit signed integer, so this covers finding the lattice
    // cell for very large input.
    float far = Mathf::PerlinNoise(3e9f, -3e9f);
    EXPECT_TRUE(far >= 0.0f && far <= 1.0f);
}

} // namespace
} // namespace Engine
