// Random numbers: reproducible sequences, range ends, degenerate ranges and points in the unit shapes.
#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/random.h"

namespace Engine {
namespace {

// Mixes four kinds of draw, so Draw(50) yields 200 values and comparing two results checks the raw
// value, both Range overloads and the sphere together.
std::vector<float> Draw(int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(Random::Value());
        values.push_back(static_cast<float>(Random::Range(-1000, 1000)));
        values.push_back(Random::Range(-5.0f, 5.0f));
        values.push_back(Random::InsideUnitSphere().x);
    }
    return values;
}

TEST(Random, TheGeneratorIsMarsagliasXorshift128) {
    // The reference sequence from Marsaglia's paper, for his default state.
    Random::SetState({123456789u, 362436069u, 521288629u, 88675123u});
    EXPECT_EQ(Random::NextUInt(), 3701687786u);
    EXPECT_EQ(Random::NextUInt(), 458299110u);
    EXPECT_EQ(Random::NextUInt(), 2500872618u);
}

TEST(Random, SameSeedGivesTheSameSequence) {
    Random::InitState(42);
    std::vector<float> first = Draw(50);
    Random::InitState(42);
    EXPECT_EQ(Draw(50), first);
    Random::InitState(43);
    EXPECT_NE(Draw(50), first);
    // Seed 0 must give a sequence of its own and not fall back to that of 42.
    Random::InitState(0);
    EXPECT_NE(Draw(50), first);
}

TEST(Random, RestoringAStateReplaysTheSequence) {
    Random::InitState(7);
    // Moves past the freshly seeded state, so the saved state lies in the middle of a sequence.
    Draw(3);
    Random::State saved = Random::GetState();
    std::vector<float> next = Draw(20);
    Random::SetState(saved);
    EXPECT_EQ(Draw(20), next);
    // The draws advanced the generator but left `saved` alone, so it is a copy and not a view of
    // the live state.
    EXPECT_NE(Random::GetState(), saved);
}

TEST(Random, AnAllZeroStateDoesNotGetStuck) {
    // Shifts and exclusive-ors of zeros give zeros, so a xorshift generator left in this state
    // would return 0 for ever. Ten different values show that it was replaced.
    Random::SetState({});
    std::set<std::uint32_t> seen;
    for (int i = 0; i < 10; ++i)
        seen.insert(Random::NextUInt());
    EXPECT_EQ(seen.size(), 10u);
}

TEST(Random, IntRangeCoversEveryValueAndExcludesTheMaximum) {
    Random::InitState(1);
    std::set<int> seen;
    // Six values over 2000 draws come to about 333 each, so a value that is never seen points to a
    // wrong range, not to bad luck. The fixed seed makes the result repeatable.
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2}));
}

TEST(Random, IntRangeHandlesTheWidestSpan) {
    Random::InitState(2);
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        // The span is 2^32 - 1, which does not fit in an int, so a plain signed subtraction of the
        // ends would overflow.
        int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative = negative || v < 0;
        positive = positive || v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, DegenerateIntRangesReturnTheMinimum) {
    Random::InitState(3);
    // Empty and reversed ranges return the first argument, even where it is the larger one: {5, 4}
    // gives 5.
    const std::pair<int, int> cases[] = {{5, 5}, {5, 4}, {0, -10}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MIN}};
    for (auto [min, max] : cases) {
        SCOPED_TRACE(testing::Message() << min << ", " << max);
        EXPECT_EQ(Random::Range(min, max), min);
    }
    // The narrowest range that is not empty: 8 is excluded, so 7 is the only possible result.
    EXPECT_EQ(Random::Range(7, 8), 7);
}

TEST(Random, FloatRangeStaysWithinItsEndsInEitherOrder) {
    Random::InitState(4);
    // Includes reversed and equal ends, a very small span, and one of 6.8e38, which is more than a
    // float can hold.
    const std::pair<float, float> cases[] = {{-5.0f, 5.0f}, {0.1f, 0.3f},        {3.0f, -2.0f},
                                             {2.5f, 2.5f},  {-3.4e38f, 3.4e38f}, {1e-30f, 2e-30f}};
    for (auto [a, b] : cases) {
        SCOPED_TRACE(testing::Message() << a << ", " << b);
        float lo = std::min(a, b), hi = std::max(a, b), sum = 0.0f;
        for (int i = 0; i < 500; ++i) {
            float v = Random::Range(a, b);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            // Divided before it is added, so the sum stays in range for the pair near the float
            // limits.
            sum += v / 500.0f;
        }
        // Halving first avoids an overflow to infinity; the tolerance below does the same with the
        // half width.
        float mid = lo / 2 + hi / 2;
        // Allows a fifth of the half width plus a little rounding: 1.0 for -5 to 5, and 0.00025
        // for the equal ends at 2.5, where the width adds nothing.
        EXPECT_NEAR(sum, mid, (hi / 2 - lo / 2) * 0.2f + std::abs(mid) * 1e-4f);
    }
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, ValueReachesBothEndsOfTheUnitInterval) {
    Random::InitState(5);
    // Each starts at the opposite end, so the first draw replaces both.
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // About 20 of the 20000 draws should fall within 0.001 of each end.
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

TEST(Random, PointsLieInOrOnTheirUnitShapes) {
    Random::InitState(6);
    Vector3 insideSum, onSum;
    for (int i = 0; i < 2000; ++i) {
        Vector3 inside = Random::InsideUnitSphere();
        ASSERT_LE(inside.SqrMagnitude(), 1.0f);
        Vector3 on = Random::OnUnitSphere();
        ASSERT_NEAR(on.Magnitude(), 1.0f, 1e-6f);
        Vector2 disc = Random::InsideUnitCircle();
        ASSERT_LE(disc.x * disc.x + disc.y * disc.y, 1.0f);
        insideSum += inside;
        onSum += on;
    }
    // Uniform shapes centre on the origin.
    EXPECT_LT((insideSum / 2000.0f).Magnitude(), 0.05f);
    // The limit is wider than for the inside points because points on the surface lie farther out
    // and their mean varies more: typically about 0.022 against 0.017 for 2000 points.
    EXPECT_LT((onSum / 2000.0f).Magnitude(), 0.08f);
}

} // namespace
} // namespace Engine
