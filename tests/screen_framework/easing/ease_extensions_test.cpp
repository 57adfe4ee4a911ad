// Tests of the screen transitions' easing functions.
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "screen_framework/easing/argument_out_of_range_exception.h"
#include "screen_framework/easing/ease.h"
#include "screen_framework/easing/ease_extensions.h"

namespace {

using Corvane::Easing::ArgumentOutOfRangeException;
using Corvane::Easing::Ease;
using Corvane::Easing::EaseExtensions;

// Scenes store eases by these numbers.
constexpr std::array<std::pair<Ease, int>, 31> StoredValues = {{
    {Ease::Linear, 0},      {Ease::InSine, 1},     {Ease::OutSine, 2},      {Ease::InOutSine, 3},
    {Ease::InQuad, 4},      {Ease::OutQuad, 5},    {Ease::InOutQuad, 6},    {Ease::InCubic, 7},
    {Ease::OutCubic, 8},    {Ease::InOutCubic, 9}, {Ease::InQuart, 10},     {Ease::OutQuart, 11},
    {Ease::InOutQuart, 12}, {Ease::InQuint, 13},   {Ease::OutQuint, 14},    {Ease::InOutQuint, 15},
    {Ease::InExpo, 16},     {Ease::OutExpo, 17},   {Ease::InOutExpo, 18},   {Ease::InCirc, 19},
    {Ease::OutCirc, 20},    {Ease::InOutCirc, 21}, {Ease::InBack, 22},      {Ease::OutBack, 23},
    {Ease::InOutBack, 24},  {Ease::InElastic, 25}, {Ease::OutElastic, 26},  {Ease::InOutElastic, 27},
    {Ease::InBounce, 28},   {Ease::OutBounce, 29}, {Ease::InOutBounce, 30},
}};

// The same value as TweenData's default overshoot. The table of expected values uses the longer
// constant below: OutBack at t = 0.5 is 0.875 + 0.125 * overshoot, so the two differ there by
// about 0.0002, far more than Tolerance.
constexpr float GameOvershoot = 1.7f;
constexpr float PublishedOvershoot = 1.70158f;
constexpr float Tolerance = 2e-6f;

// Picks out the eases whose result depends on the overshoot argument.
bool IsBack(Ease ease) {
    return ease == Ease::InBack || ease == Ease::OutBack || ease == Ease::InOutBack;
}

// Inserting or reordering an enumerator without fixed numbers would shift the later ones and make
// stored scenes play a different ease.
TEST(Ease, KeepsTheNumbersScenesStore) {
    for (const auto& [ease, value] : StoredValues) {
        EXPECT_EQ(static_cast<int>(ease), value);
    }
}

// Both ends are checked with and without overshoot, since the Back eases must land on 0 and 1
// whatever its size.
TEST(EaseExtensions, EveryEaseStartsAtZeroAndEndsAtOneAndClampsTimeOutside) {
    const float inf = std::numeric_limits<float>::infinity();
    for (float overshoot : {GameOvershoot, 0.0f}) {
        for (const auto& [ease, value] : StoredValues) {
            // The ends may be off by a rounding error, but times outside the range must then give
            // exactly the value found at the nearer end.
            const float atZero = EaseExtensions::GetValue(ease, 0.0f, overshoot);
            const float atOne = EaseExtensions::GetValue(ease, 1.0f, overshoot);
            EXPECT_NEAR(atZero, 0.0f, 1e-6f) << "ease " << value;
            EXPECT_NEAR(atOne, 1.0f, 1e-6f) << "ease " << value;
            // Infinity works only if time is clamped before the formula: Linear would otherwise
            // return it unchanged.
            for (float before : {-1e-6f, -0.5f, -3.0f, -inf}) {
                EXPECT_EQ(EaseExtensions::GetValue(ease, before, overshoot), atZero) << "ease " << value;
            }
            for (float after : {1.000001f, 1.5f, 7.0f, inf}) {
                EXPECT_EQ(EaseExtensions::GetValue(ease, after, overshoot), atOne) << "ease " << value;
            }
        }
    }
}

TEST(EaseExtensions, MatchPublishedValuesForEveryEase) {
    // Worked from Penner's own (t, b, c, d) equations with b = 0, c = 1, d = 1 and overshoot 1.70158, at
    // t = 0.25, 0.5, 0.75 and 0.9.
    struct Row {
        // One ease with its results, where expected[i] belongs to times[i] below.
        Ease ease;
        std::array<float, 4> expected;
    };
    // Some rows can be checked by hand. InExpo at 0.9 is 2^(10 * 0.9 - 10) = 2^-1 = 0.5. OutBack
    // at 0.5 has u = -0.5, giving 1 - 2.70158 * 0.125 + 1.70158 * 0.25 = 1.0876975. InBounce at
    // 0.25 is 1 minus OutBounce at 0.75, or 1 - 0.9726562.
    const std::vector<Row> rows = {
        {Ease::Linear, {0.25f, 0.5f, 0.75f, 0.9f}},
        {Ease::InSine, {0.07612047f, 0.2928932f, 0.6173166f, 0.8435655f}},
        {Ease::OutSine, {0.3826834f, 0.7071068f, 0.9238795f, 0.9876883f}},
        {Ease::InOutSine, {0.1464466f, 0.5f, 0.8535534f, 0.9755283f}},
        {Ease::InQuad, {0.0625f, 0.25f, 0.5625f, 0.81f}},
        {Ease::OutQuad, {0.4375f, 0.75f, 0.9375f, 0.99f}},
        {Ease::InOutQuad, {0.125f, 0.5f, 0.875f, 0.98f}},
        {Ease::InCubic, {0.015625f, 0.125f, 0.421875f, 0.729f}},
        {Ease::OutCubic, {0.578125f, 0.875f, 0.984375f, 0.999f}},
        {Ease::InOutCubic, {0.0625f, 0.5f, 0.9375f, 0.996f}},
        {Ease::InQuart, {0.00390625f, 0.0625f, 0.3164062f, 0.6561f}},
        {Ease::OutQuart, {0.6835938f, 0.9375f, 0.9960938f, 0.9999f}},
        {Ease::InOutQuart, {0.03125f, 0.5f, 0.96875f, 0.9992f}},
        {Ease::InQuint, {0.0009765625f, 0.03125f, 0.2373047f, 0.59049f}},
        {Ease::OutQuint, {0.7626953f, 0.96875f, 0.9990234f, 0.99999f}},
        {Ease::InOutQuint, {0.015625f, 0.5f, 0.984375f, 0.99984f}},
        {Ease::InExpo, {0.005524272f, 0.03125f, 0.1767767f, 0.5f}},
        {Ease::OutExpo, {0.8232233f, 0.96875f, 0.9944757f, 0.9980469f}},
        {Ease::InOutExpo, {0.015625f, 0.5f, 0.984375f, 0.9980469f}},
        {Ease::InCirc, {0.03175416f, 0.1339746f, 0.3385622f, 0.5641101f}},
        {Ease::OutCirc, {0.6614378f, 0.8660254f, 0.9682458f, 0.9949874f}},
        {Ease::InOutCirc, {0.0669873f, 0.5f, 0.9330127f, 0.9898979f}},
        {Ease::InBack, {-0.06413656f, -0.0876975f, 0.1825903f, 0.591172f}},
        {Ease::OutBack, {0.8174097f, 1.087697f, 1.064137f, 1.014314f}},
        {Ease::InOutBack, {-0.09968184f, 0.5f, 1.099682f, 1.037519f}},
        {Ease::InElastic, {-0.005524272f, -0.015625f, 0.08838835f, -0.25f}},
        {Ease::OutElastic, {0.9116117f, 1.015625f, 1.005524f, 0.9980469f}},
        {Ease::InOutElastic, {0.01196944f, 0.5f, 0.9880306f, 0.9996608f}},
        {Ease::InBounce, {0.02734375f, 0.234375f, 0.5273438f, 0.924375f}},
        {Ease::OutBounce, {0.4726562f, 0.765625f, 0.9726562f, 0.988125f}},
        {Ease::InOutBounce, {0.1171875f, 0.5f, 0.8828125f, 0.97f}},
    };
    // An ease added to StoredValues needs a row here as well, or the test stops at this line.
    ASSERT_EQ(rows.size(), StoredValues.size());
    const std::array<float, 4> times = {0.25f, 0.5f, 0.75f, 0.9f};
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < times.size(); ++i) {
            // The message gives the stored number and the time, because a failure inside the two
            // loops would not otherwise show which entry was wrong.
            EXPECT_NEAR(EaseExtensions::GetValue(row.ease, times[i], PublishedOvershoot), row.expected[i], Tolerance)
                << "ease " << static_cast<int>(row.ease) << " at t = " << times[i];
        }
    }
}

TEST(EaseExtensions, InOutEasesAreHalfWayAtHalfTimeAndContinuousAcrossIt) {
    // The floats next to 0.5 on either side put each half's formula right at the joint, where a
    // mismatch between the halves would show as a jump.
    const float below = std::nextafter(0.5f, 0.0f);
    const float above = std::nextafter(0.5f, 1.0f);
    // Loose beside half time: InOutCirc stands vertical there.
    for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                      Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce}) {
        const int value = static_cast<int>(ease);
        EXPECT_NEAR(EaseExtensions::GetValue(ease, 0.5f, GameOvershoot), 0.5f, 1e-6f) << "ease " << value;
        // InOutCirc needs this wider tolerance: one float step from 0.5 already moves it by about
        // 0.0002, which the 1e-6 used at the joint itself would reject.
        EXPECT_NEAR(EaseExtensions::GetValue(ease, below, GameOvershoot), 0.5f, 1e-3f) << "ease " << value;
        EXPECT_NEAR(EaseExtensions::GetValue(ease, above, GameOvershoot), 0.5f, 1e-3f) << "ease " << value;
    }
    // The second half's form: 1 − (2 − 2·0.5)² / 2.
    EXPECT_EQ(EaseExtensions::GetValue(Ease::InOutQuad, 0.5f, GameOvershoot), 0.5f);
}

TEST(EaseExtensions, OutBackPassesTheTargetOnlyWithOvershoot) {
    // With u = t - 1, OutBack is 1 + u² * (2.7 * u + 1.7). It exceeds 1 once the bracket is
    // positive, which is at u > -1.7 / 2.7.
    const float firstAbove = 1.0f - 1.7f / 2.7f; // about 0.370
    // Both ends are left out, because the value at t = 1 is 1 itself and would not pass the strict
    // comparison.
    for (int i = 1; i < 1000; ++i) {
        const float t = static_cast<float>(i) / 1000.0f;
        const float withOvershoot = EaseExtensions::GetValue(Ease::OutBack, t, GameOvershoot);
        // Times within 0.001 of the crossing are not compared, since rounding could put the value
        // on either side of 1 there.
        if (t > firstAbove + 1e-3f) {
            EXPECT_GT(withOvershoot, 1.0f) << "t = " << t;
        } else if (t < firstAbove - 1e-3f) {
            EXPECT_LE(withOvershoot, 1.0f) << "t = " << t;
        }
        // Without overshoot the curve is 1 + u³ with u below zero, so it approaches 1 from
        // beneath.
        EXPECT_LE(EaseExtensions::GetValue(Ease::OutBack, t, 0.0f), 1.0f) << "t = " << t;
    }
    // The highest point of 1 + 2.7·u³ + 1.7·u², at u = −3.4 / 8.1.
    EXPECT_NEAR(EaseExtensions::GetValue(Ease::OutBack, 1.0f - 3.4f / 8.1f, GameOvershoot), 1.0998425f, Tolerance);
    // Without overshoot the Back eases are the cubic ones.
    EXPECT_NEAR(EaseExtensions::GetValue(Ease::OutBack, 0.4f, 0.0f), 0.784f, Tolerance);
    // 0.4³ = 0.064. In the same way OutBack above is 1 - 0.6³ = 0.784, and InOutBack below is 4 *
    // 0.4³ = 0.256.
    EXPECT_NEAR(EaseExtensions::GetValue(Ease::InBack, 0.4f, 0.0f), 0.064f, Tolerance);
    EXPECT_NEAR(EaseExtensions::GetValue(Ease::InOutBack, 0.4f, 0.0f), 0.256f, Tolerance);
}

TEST(EaseExtensions, OvershootChangesOnlyTheBackEases) {
    for (const auto& [ease, value] : StoredValues) {
        // The time must avoid points where overshoot cancels out: the two ends, and 0.5 for
        // InOutBack. At 0.3 InBack goes from 0.027 with no overshoot to -0.288 with 5.
        const float low = EaseExtensions::GetValue(ease, 0.3f, 0.0f);
        const float high = EaseExtensions::GetValue(ease, 0.3f, 5.0f);
        if (IsBack(ease)) {
            EXPECT_NE(low, high) << "ease " << value;
        } else {
            EXPECT_EQ(low, high) << "ease " << value;
        }
    }
}

// The factor 7.5625 is 2.75², so the first arc reaches 7.5625 * (1 / 2.75)² = 1. The second starts
// at 7.5625 * (1 / 2.75 - 1.5 / 2.75)² + 0.75 = 0.25 + 0.75 = 1, which joins them without a jump.
TEST(EaseExtensions, OutBounceTouchesOneAtEachThresholdAndTurnsAtEachShift) {
    struct Knee {
        float threshold, shift, turn;
    };
    // Arcs of 7.5625·(t − shift)² + turn between thresholds 1/2.75, 2/2.75, 2.5/2.75.
    const std::array<Knee, 3> knees = {{{0.36363637f, 0.54545456f, 0.75f},
                                        {0.72727275f, 0.8181818f, 0.9375f},
                                        {0.90909090909f, 0.95454544f, 0.984375f}}};
    for (const Knee& knee : knees) {
        EXPECT_NEAR(EaseExtensions::GetValue(Ease::OutBounce, knee.threshold, 0.0f), 1.0f, 1e-6f);
        // The float just below the threshold checks the end of the arc before it, so both sides of
        // the change of arc must give 1.
        EXPECT_NEAR(EaseExtensions::GetValue(Ease::OutBounce, std::nextafter(knee.threshold, 0.0f), 0.0f), 1.0f, 1e-6f);
        // At the shift the squared term vanishes and only the arc's turn value is left.
        EXPECT_NEAR(EaseExtensions::GetValue(Ease::OutBounce, knee.shift, 0.0f), knee.turn, 1e-6f);
        // InBounce mirrors OutBounce in time and value: at 1 - 0.54545456 it must give 1 - 0.75 =
        // 0.25.
        EXPECT_NEAR(EaseExtensions::GetValue(Ease::InBounce, 1.0f - knee.shift, 0.0f), 1.0f - knee.turn, 1e-6f);
    }
}

TEST(EaseExtensions, UnknownEaseIsOutOfRangeNamingEaseAndItsValue) {
    // 31 is the first number after the last ease and -1 the one before the first, so both edges of
    // the valid range are covered.
    for (int value : {31, -1, 1000}) {
        try {
            EaseExtensions::GetValue(static_cast<Ease>(value), 0.5f, GameOvershoot);
            // Unlike FAIL, this records the failure without leaving the test, so the remaining
            // values are still tried.
            ADD_FAILURE() << "no error for " << value;
        } catch (const ArgumentOutOfRangeException& error) {
            EXPECT_STREQ(error.what(), "Unknown ease function.");
            EXPECT_EQ(error.ParamName(), "ease");
            EXPECT_EQ(error.ActualValue(), value);
        }
    }
    // The exception can also be caught as the standard type, so callers need not know the
    // framework's own class.
    EXPECT_THROW(EaseExtensions::GetValue(static_cast<Ease>(31), 0.5f, GameOvershoot), std::out_of_range);
}

} // namespace
