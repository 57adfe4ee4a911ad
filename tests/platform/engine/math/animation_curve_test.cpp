// Animation curves: Hermite segments, straight lines, steps, wrap modes and key editing.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/engine/math/animation_curve.h"

namespace Engine {
namespace {

struct Sample {
    float time;
    float value;
};

// Compares the curve with a table of points. The time in the message tells which sample failed.
void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples, float eps = 1e-5f) {
    for (const Sample& s : samples)
        EXPECT_NEAR(curve.Evaluate(s.time), s.value, eps) << "at t = " << s.time;
}

TEST(AnimationCurve, HermiteHitsKeysExactlyAndUsesTangentsScaledByTheInterval) {
    // Second segment lasts 2 time units: its tangents are slopes, so they are multiplied by 2 in the basis.
    AnimationCurve curve{Keyframe(0, 0, 0, 0), Keyframe(1, 1, 0, 2), Keyframe(3, 2, 0, 5)};
    // Exact equality is intended here: evaluating at a key's time must give the stored value
    // without rounding.
    for (const Keyframe& k : curve.Keys())
        EXPECT_EQ(curve.Evaluate(k.time), k.value) << "at key t = " << k.time;
    ExpectSamples(curve, {
                             {0.5f, 0.5f},      // flat tangents: smoothstep midpoint
                             {0.25f, 0.15625f}, // 3s^2 - 2s^3 at s = 1/4
                             {1.5f, 1.71875f},  // 1 + h01 * 1 + h10 * 2 * 2 at s = 1/4
                             {2.0f, 2.0f},      // 1 + 0.5 + 0.125 * 4 at s = 1/2
                         });
    // The slope leaving the middle key is its out tangent, in value per unit time.
    float h = 1e-3f;
    EXPECT_NEAR((curve.Evaluate(1 + h) - curve.Evaluate(1)) / h, 2.0f, 1e-2f);
    // The slope arriving at the last key is its in tangent, 0. Its out tangent of 5 has no segment
    // to shape and must not show up here.
    EXPECT_NEAR((curve.Evaluate(3) - curve.Evaluate(3 - h)) / h, 0.0f, 1e-2f);
}

TEST(AnimationCurve, LinearIsAStraightLineInEitherArgumentOrder) {
    // Both calls describe the line through (1, 10) and (5, -6), with slope -16 / 4 = -4, so t =
    // 2.5 gives 10 - 6 = 4. Times outside the range hold the nearer end value, as t = 0 and t = 9
    // show.
    for (const AnimationCurve& curve : {AnimationCurve::Linear(1, 10, 5, -6), AnimationCurve::Linear(5, -6, 1, 10)}) {
        ASSERT_EQ(curve.Length(), 2);
        ExpectSamples(curve, {{1, 10}, {2, 6}, {2.5f, 4}, {3, 2}, {4.75f, -5}, {5, -6}, {0, 10}, {9, -6}});
    }
    // Two equal times leave no interval for a slope, so the curve collapses to one key with the
    // first value, 7.
    AnimationCurve point = AnimationCurve::Linear(2, 7, 2, 9);
    EXPECT_EQ(point.Length(), 1);
    EXPECT_EQ(point.Evaluate(100), 7);
}

TEST(AnimationCurve, ConstantEaseInOutAndDegenerateCurves) {
    ExpectSamples(AnimationCurve::Constant(0, 4, 3), {{-1, 3}, {0, 3}, {1.3f, 3}, {4, 3}, {8, 3}});
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 2, 10);
    // At t = 0.5 the segment is a quarter done, so the value is 10 * 0.15625 = 1.5625. The sample
    // at 1.5 mirrors it, 10 - 1.5625.
    ExpectSamples(ease, {{0, 0}, {1, 5}, {2, 10}, {0.5f, 1.5625f}, {1.5f, 8.4375f}});
    float h = 1e-3f;
    EXPECT_NEAR((ease.Evaluate(h) - ease.Evaluate(0)) / h, 0.0f, 0.05f);

    // A curve without keys evaluates to 0 instead of reading a key that is not there.
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0.0f);
    // With a single key the value is the same at any of these times, and the tangents of 9 have no
    // effect.
    ExpectSamples(AnimationCurve{Keyframe(5, 2.5f, 9, 9)}, {{-10, 2.5f}, {5, 2.5f}, {10, 2.5f}});
    // Keys sharing a time: no division by a zero interval.
    ExpectSamples(AnimationCurve{Keyframe(1, 4), Keyframe(1, 6)}, {{0, 4}, {1, 6}, {2, 6}});
}

TEST(AnimationCurve, InfiniteTangentHoldsTheEarlierValue) {
    const float inf = std::numeric_limits<float>::infinity();
    // The infinite tangents belong to the first segment, which holds 1 until the key at t = 1
    // takes over with 3. The second segment leaves that key with a tangent of 0 and blends
    // normally, reaching 4 halfway.
    AnimationCurve steps{Keyframe(0, 1, 0, inf), Keyframe(1, 3, inf, 0), Keyframe(2, 5)};
    ExpectSamples(steps, {{0, 1}, {0.5f, 1}, {0.999f, 1}, {1, 3}, {1.5f, 4}});
    EXPECT_TRUE(std::isfinite(steps.Evaluate(1.5f)));
}

TEST(AnimationCurve, WrapModesRepeatTheRangeOnEachSideIndependently) {
    // A line from (1, 10) to (3, 30): value = 10 * t inside the range.
    struct Case {
        WrapMode mode;
        float time;
        float value;
    };
    // The range is 2 long. Loop takes 3.5 back to 1.5, giving 15, while PingPong reflects it at 3
    // to 2.5, giving 25. A full PingPong cycle is 4 long, so 7.5 behaves like 3.5.
    const Case after[] = {
        {WrapMode::Clamp, 3.5f, 30}, {WrapMode::Clamp, 100, 30},     {WrapMode::Loop, 3.5f, 15},
        {WrapMode::Loop, 5, 10},     {WrapMode::Loop, 6.25f, 22.5f}, {WrapMode::PingPong, 3.5f, 25},
        {WrapMode::PingPong, 5, 10}, {WrapMode::PingPong, 6, 20},    {WrapMode::PingPong, 7.5f, 25},
    };
    // The same folding applies below the start: Loop takes 0.5 up to 2.5, giving 25, and PingPong
    // reflects it at 1 to 1.5, giving 15.
    const Case before[] = {
        {WrapMode::Clamp, 0.5f, 10},  {WrapMode::Clamp, -100, 10},     {WrapMode::Loop, 0.5f, 25},
        {WrapMode::Loop, -1, 10},     {WrapMode::Loop, -1.5f, 25},     {WrapMode::PingPong, 0.5f, 15},
        {WrapMode::PingPong, -1, 30}, {WrapMode::PingPong, -2.5f, 15}, {WrapMode::PingPong, -3, 10},
    };
    for (const Case& c : after) {
        AnimationCurve curve = AnimationCurve::Linear(1, 10, 3, 30);
        curve.postWrapMode = c.mode;
        // The other side gets a different mode, so a curve that consulted the wrong one would give
        // a wrong value in the table.
        curve.preWrapMode = c.mode == WrapMode::Clamp ? WrapMode::Loop : WrapMode::Clamp;
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-4f) << "after, mode " << int(c.mode) << " t = " << c.time;
        // Inside the key range neither wrap mode may change the value.
        EXPECT_NEAR(curve.Evaluate(2), 20, 1e-5f);
    }
    for (const Case& c : before) {
        AnimationCurve curve = AnimationCurve::Linear(1, 10, 3, 30);
        curve.preWrapMode = c.mode;
        curve.postWrapMode = c.mode == WrapMode::Clamp ? WrapMode::PingPong : WrapMode::Clamp;
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-4f) << "before, mode " << int(c.mode) << " t = " << c.time;
    }
}

TEST(AnimationCurve, AddKeyKeepsKeysSortedAndRefusesATakenTime) {
    AnimationCurve curve;
    // AddKey returns the index where the key ends up after sorting: 2 goes into an empty curve, 0
    // goes in front of it, 1 lands between them and 3 at the end. Time 1 is then taken, so the
    // last call returns -1.
    EXPECT_EQ(curve.AddKey(2, 20), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(1, 5, 1, 1)), 1);
    EXPECT_EQ(curve.AddKey(3, 30), 3);
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    ASSERT_EQ(curve.Length(), 4);
    for (int i = 0; i < curve.Length(); ++i)
        EXPECT_EQ(curve.Keys()[i].time, static_cast<float>(i));
    // The refused key must not replace the value already stored at that time.
    EXPECT_EQ(curve.Evaluate(1), 5);

    // Moving a key sorts it again. The times 0, 1, 2, 3 become 1, 2, 2.5, 3, so the moved key is
    // now at index 2.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2.5f, 0)), 2);
    // Key 0 is now the one at time 1. Time 3 is taken, so the move returns -1 and leaves the key
    // where it was.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 0)), -1);
    EXPECT_EQ(curve.Keys()[0].time, 1.0f);
    // Index 7 is past the 4 keys and is ignored. Only the next call removes a key, which leaves 3.
    curve.RemoveKey(7);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.Length(), 3);
    EXPECT_EQ(curve.Keys()[0].time, 2.0f);
}

} // namespace
} // namespace Engine
