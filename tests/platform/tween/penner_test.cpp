// Tests of Penner's easing equations and their evaluation by ease.
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "platform/tween/penner.h"

namespace {

using Tween::Ease;

// Checks the easing curves in two ways: against tables of worked values, and by properties such as
// running from 0 to 1. Most checks go through Tween::Evaluate, which picks a curve by its Ease
// value and takes overshoot, amplitude and period as optional parameters; a few call the curve
// functions directly. This list drives the end point test and also guards the size of the value
// table, so a new ease has to be added to both.
constexpr std::array AllEases = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

// Room for a few float rounding steps around 1, and for expected values written with about seven
// digits.
constexpr float Tolerance = 2e-6f;

TEST(PennerEquations, MatchPublishedValuesForEveryEase) {
    // Worked from Penner's own (t, b, c, d) equations with b = 0, c = 1, d = 1 and his defaults
    // (overshoot 1.70158, amplitude 1, period 0.3 or 0.45), at t = 0.1, 0.4 and 0.6.
    struct Row {
        Ease ease;
        std::array<float, 3> expected;
    };
    // Times 0.4 and 0.6 mirror each other, which helps to check a row: an Out ease at 0.4 is 1
    // minus its In ease at 0.6, and the two InOut values add up to 1. InBack at 0.6 is -0.029028,
    // so OutBack at 0.4 is 1.029028. InOutQuad gives 2 * 0.4 * 0.4 = 0.32 and then 0.68.
    const std::vector<Row> rows = {
        {Ease::Linear, {0.1f, 0.4f, 0.6f}},
        {Ease::InSine, {0.01231166f, 0.190983f, 0.4122147f}},
        {Ease::OutSine, {0.1564345f, 0.5877853f, 0.809017f}},
        {Ease::InOutSine, {0.02447174f, 0.3454915f, 0.6545085f}},
        {Ease::InQuad, {0.01f, 0.16f, 0.36f}},
        {Ease::OutQuad, {0.19f, 0.64f, 0.84f}},
        {Ease::InOutQuad, {0.02f, 0.32f, 0.68f}},
        {Ease::InCubic, {0.001f, 0.064f, 0.216f}},
        {Ease::OutCubic, {0.271f, 0.784f, 0.936f}},
        {Ease::InOutCubic, {0.004f, 0.256f, 0.744f}},
        {Ease::InQuart, {0.0001f, 0.0256f, 0.1296f}},
        {Ease::OutQuart, {0.3439f, 0.8704f, 0.9744f}},
        {Ease::InOutQuart, {0.0008f, 0.2048f, 0.7952f}},
        {Ease::InQuint, {0.00001f, 0.01024f, 0.07776f}},
        {Ease::OutQuint, {0.40951f, 0.92224f, 0.98976f}},
        {Ease::InOutQuint, {0.00016f, 0.16384f, 0.83616f}},
        {Ease::InExpo, {0.001953125f, 0.015625f, 0.0625f}},
        {Ease::OutExpo, {0.5f, 0.9375f, 0.984375f}},
        {Ease::InOutExpo, {0.001953125f, 0.125f, 0.875f}},
        {Ease::InCirc, {0.005012563f, 0.08348486f, 0.2f}},
        {Ease::OutCirc, {0.4358899f, 0.8f, 0.9165151f}},
        {Ease::InOutCirc, {0.01010205f, 0.2f, 0.8f}},
        {Ease::InBack, {-0.01431422f, -0.09935168f, -0.02902752f}},
        {Ease::OutBack, {0.408828f, 1.029028f, 1.099352f}},
        {Ease::InOutBack, {-0.03751855f, 0.08992579f, 0.9100742f}},
        {Ease::InElastic, {0.001953125f, 0.015625f, -0.03125f}},
        {Ease::OutElastic, {1.25f, 1.03125f, 0.984375f}},
        {Ease::InOutElastic, {0.0003391566f, -0.1174616f, 1.117462f}},
        {Ease::InBounce, {0.011875f, 0.2275f, 0.09f}},
        {Ease::OutBounce, {0.075625f, 0.91f, 0.7725f}},
        {Ease::InOutBounce, {0.03f, 0.34875f, 0.65125f}},
    };
    // Stops the test when an ease was added to one list only. It compares counts, so a row entered
    // twice in place of another would not show.
    ASSERT_EQ(rows.size(), AllEases.size());
    const std::array<float, 3> times = {0.1f, 0.4f, 0.6f};
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < times.size(); ++i) {
            EXPECT_NEAR(Tween::Evaluate(row.ease, times[i]), row.expected[i], Tolerance)
                << "ease " << static_cast<int>(row.ease) << " at t = " << times[i];
        }
    }
}

TEST(PennerEquations, EveryEaseRunsFromZeroToOneWhateverItsParameters) {
    struct Parameters {
        float overshoot, amplitude, period;
    };
    // The first set is the defaults, the second goes beyond them, and the third has no overshoot,
    // an amplitude below 1 and a negative period.
    const std::array<Parameters, 3> sets = {
        {{Tween::DefaultOvershoot, Tween::DefaultAmplitude, 0.0f}, {3.0f, 2.0f, 0.5f}, {0.0f, 0.5f, -1.0f}}};
    for (const Parameters& p : sets) {
        for (Ease ease : AllEases) {
            // The ends need their own handling in some curves. The plain InExpo formula gives
            // 2^-10, about 0.00098, at t = 0, far outside this tolerance.
            EXPECT_NEAR(Tween::Evaluate(ease, 0.0f, p.overshoot, p.amplitude, p.period), 0.0f, 1e-6f)
                << "ease " << static_cast<int>(ease);
            EXPECT_NEAR(Tween::Evaluate(ease, 1.0f, p.overshoot, p.amplitude, p.period), 1.0f, 1e-6f)
                << "ease " << static_cast<int>(ease);
        }
    }
}

TEST(PennerEquations, OvershootAmplitudeAndPeriodShapeTheirEasesAsPublished) {
    // Penner's equations worked by hand with the given s, a and p.
    struct Row {
        Ease ease;
        float t, overshoot, amplitude, period, expected;
    };
    // InBack with s = 3 at 0.6 is 0.36 * (4 * 0.6 - 3) = -0.216. InOutBack first multiplies s by
    // 1.525, giving 4.575, so 0.3 yields 0.18 * (5.575 * 0.6 - 4.575) = -0.2214. OutElastic at 0.1
    // with its default period 0.3 is 0.5 * sin(30 degrees) + 1 = 1.25.
    const std::vector<Row> rows = {
        {Ease::InBack, 0.6f, 3.0f, 1.0f, 0.0f, -0.216f},
        {Ease::OutBack, 0.4f, 3.0f, 1.0f, 0.0f, 1.216f},
        {Ease::InOutBack, 0.3f, 3.0f, 1.0f, 0.0f, -0.2214f},
        {Ease::InOutBack, 0.8f, 3.0f, 1.0f, 0.0f, 1.1876f},
        {Ease::InElastic, 0.7f, 1.7f, 2.0f, 0.5f, -0.2283864f},
        {Ease::OutElastic, 0.3f, 1.7f, 2.0f, 0.5f, 0.9738679f},
        {Ease::InOutElastic, 0.3f, 1.7f, 2.0f, 0.5f, -0.04182066f},
        {Ease::InOutElastic, 0.7f, 1.7f, 2.0f, 0.5f, 0.9388658f},
        {Ease::OutElastic, 0.3f, 1.7f, 1.0f, 0.5f, 1.101127f},
        // An amplitude below 1 counts as 1; a period of 0 or less is the ease's default.
        {Ease::OutElastic, 0.3f, 1.7f, 0.25f, 0.5f, 1.101127f},
        {Ease::OutElastic, 0.1f, 1.7f, 1.0f, -2.0f, 1.25f},
        {Ease::InOutElastic, 0.4f, 1.7f, 1.0f, 0.0f, -0.1174616f},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(Tween::Evaluate(row.ease, row.t, row.overshoot, row.amplitude, row.period), row.expected, Tolerance)
            << "ease " << static_cast<int>(row.ease) << " at t = " << row.t;
    }
    // The direct functions must agree with Evaluate: left out, the period takes the same default
    // as a period of 0 does in the table above.
    EXPECT_NEAR(Tween::InOutElastic(0.4f), -0.1174616f, Tolerance);
    EXPECT_NEAR(Tween::OutBack(0.4f, 3.0f), 1.216f, Tolerance);
}

// InBack is lowest at t = 2s / (3(s + 1)), about 0.42 for s = 1.70158, where it reaches -0.1. The
// InOut form squeezes the curve into half the height and makes up for it by scaling s by 1.525,
// which brings its extremes back to about 0.1.
TEST(PennerEquations, DefaultOvershootPassesEachEndByTenPercent) {
    // Seeded with the curves' end values, so the extremes change only when a curve really leaves
    // the range from 0 to 1.
    float inLowest = 0.0f, outHighest = 1.0f, inOutLowest = 0.0f, inOutHighest = 1.0f;
    for (int i = 0; i <= 10000; ++i) {
        // Computed from the index rather than by adding a step, so rounding errors do not build up
        // and the last sample is exactly 1.
        const float t = static_cast<float>(i) / 10000.0f;
        inLowest = std::min(inLowest, Tween::InBack(t));
        outHighest = std::max(outHighest, Tween::OutBack(t));
        inOutLowest = std::min(inOutLowest, Tween::InOutBack(t));
        inOutHighest = std::max(inOutHighest, Tween::InOutBack(t));
    }
    EXPECT_NEAR(inLowest, -0.1f, 1e-3f);
    EXPECT_NEAR(outHighest, 1.1f, 1e-3f);
    EXPECT_NEAR(inOutLowest, -0.1f, 1e-3f);
    EXPECT_NEAR(inOutHighest, 1.1f, 1e-3f);
}

TEST(PennerEquations, ValueNamingNoEaseIsOutOfRange) {
    // One value above the named eases and one below them; both must be refused rather than fall
    // through to some curve.
    EXPECT_THROW(Tween::Evaluate(static_cast<Ease>(31), 0.5f), std::out_of_range);
    EXPECT_THROW(Tween::Evaluate(static_cast<Ease>(-1), 0.5f), std::out_of_range);
}

} // namespace
