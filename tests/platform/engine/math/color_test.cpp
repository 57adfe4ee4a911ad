// Colours: interpolation, hex text in and out, byte conversion.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/math/color.h"
#include "platform/engine/math/color32.h"

namespace Engine {
namespace {

// Compares alpha as well as the three colour channels.
void ExpectNear(Color a, Color b, float eps = 1e-5f) {
    EXPECT_NEAR(a.r, b.r, eps);
    EXPECT_NEAR(a.g, b.g, eps);
    EXPECT_NEAR(a.b, b.b, eps);
    EXPECT_NEAR(a.a, b.a, eps);
}

TEST(Color, LerpClampsTAndLerpUnclampedExtrapolates) {
    Color from{0, 0.5f, 1, 1}, to{1, 0.5f, 0, 0};
    struct Case {
        float t;
        Color clamped;
        Color unclamped;
    };
    // At t = 1.5 red runs on to 1.5 while blue and alpha drop to 1 - 1.5 = -0.5, so the unclamped
    // form also leaves the 0 to 1 range. Green is equal at both ends and must stay at 0.5.
    const Case cases[] = {
        {0, from, from},
        {0.25f, {0.25f, 0.5f, 0.75f, 0.75f}, {0.25f, 0.5f, 0.75f, 0.75f}},
        {1, to, to},
        {1.5f, to, {1.5f, 0.5f, -0.5f, -0.5f}},
        {-1, from, {-1, 0.5f, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t = " << c.t);
        ExpectNear(Color::Lerp(from, to, c.t), c.clamped);
        ExpectNear(Color::LerpUnclamped(from, to, c.t), c.unclamped);
    }
}

TEST(Color, FromHexReadsSixOrEightDigitsInEitherCase) {
    struct Case {
        const char* text;
        Color color;
    };
    // Six digits leave alpha at 1, and eight digits give it as the last pair. The pair 80 is 128,
    // hence 128 / 255.
    const Case cases[] = {
        {"#FF8000", {1, 128 / 255.0f, 0, 1}},
        {"#ff800080", {1, 128 / 255.0f, 0, 128 / 255.0f}},
        {"#00000000", Color::Clear()},
        {"#FFFFFF", Color::White()},
        {"#0a0B0c", {10 / 255.0f, 11 / 255.0f, 12 / 255.0f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<Color> parsed = Color::FromHex(c.text);
        // An empty optional must end the test here, before it is dereferenced below.
        ASSERT_TRUE(parsed.has_value());
        ExpectNear(*parsed, c.color);
    }
}

TEST(Color, FromHexRejectsMalformedText) {
    // The leading hash and exactly six or eight hex digits are required. Signs and blanks are
    // listed because standard number parsers such as strtol accept them at the front.
    const char* cases[] = {"",           "#",        "FF8000",  "FF800080", "#FF800",   "#FF80001",
                           "#FF8000800", "#GG0000",  "#FF80 0", " #FF8000", "#FF8000 ", "#+F8000",
                           "#FF80000x",  "0xFF8000", "#ff-800", "red"};
    for (const char* text : cases)
        EXPECT_FALSE(Color::FromHex(text).has_value()) << '"' << text << '"';
}

TEST(Color, ToHexRoundsClampsAndRoundTrips) {
    EXPECT_EQ(Color(1, 128 / 255.0f, 0, 1).ToHex(), "#FF8000FF");
    // Out of range channels are clamped to FF and 00. Half is 127.5 in bytes and rounds up to 128,
    // which is 80 in hex.
    EXPECT_EQ(Color(2, -1, 0.5f, 0).ToHex(), "#FF008000");
    for (const char* text : {"#12AB9F", "#00FF7F3C"}) {
        std::optional<Color> parsed = Color::FromHex(text);
        ASSERT_TRUE(parsed.has_value());
        std::optional<Color> again = Color::FromHex(parsed->ToHex());
        ASSERT_TRUE(again.has_value());
        // Equality is exact because each channel came from a whole byte, so writing and reading it
        // again must find the same byte.
        EXPECT_EQ(*again, *parsed);
    }
}

TEST(Color32, ConvertsToAndFromFloatColours) {
    EXPECT_EQ(Color32(Color(1.2f, -0.1f, 0.5f, 1)), Color32(255, 0, 128, 255));
    // NaN becomes 0. The others round to the nearest byte: 0.998 * 255 = 254.49 gives 254, and
    // 0.001 * 255 = 0.255 gives 0.
    EXPECT_EQ(Color32(Color(std::nanf(""), 0.2f, 0.998f, 0.001f)), Color32(0, 51, 254, 0));
    ExpectNear(Color(Color32(255, 0, 51, 255)), {1, 0, 0.2f, 1});
    // Byte interpolation drops the fraction, unlike the conversion from float: 227.5 becomes 227
    // and 127.5 becomes 127.
    EXPECT_EQ(Color32::Lerp(Color32(0, 100, 200, 255), Color32(100, 0, 255, 0), 0.5f), Color32(50, 50, 227, 127));
    // At t = 3 the channels come to 300, -200, 365 and -510, and each is clamped to the byte range
    // instead of wrapping round.
    EXPECT_EQ(Color32::LerpUnclamped(Color32(0, 100, 200, 255), Color32(100, 0, 255, 0), 3), Color32(255, 0, 255, 0));
}

} // namespace
} // namespace Engine
