// Composite formatting of UI texts.
#include <gtest/gtest.h>

#include "platform/text/format.h"

namespace {

// Checks the text that Format builds from indexed items, with and without a number pattern, and
// the formats it must refuse.
TEST(Format, ItemsAndNumberPatternsForTable) {
    struct Case {
        std::string got;
        const char* expected;
    };
    // Halves round away from zero, and a result of zero drops its minus sign. 2.675 must give 2.68
    // although the nearest double lies just below it, so rounding goes by the decimal digits as
    // written. A float prints its own short form, 0.1 and not its widened value, and text ignores
    // a number pattern.
    const Case cases[] = {
        {Text::Format("加载 {0:0}%...", 0.0f), "加载 0%..."},
        {Text::Format("加载 {0:0}%...", 100.0f / 3.0f), "加载 33%..."},
        {Text::Format("加载 {0:0}%...", 200.0f / 3.0f), "加载 67%..."},
        {Text::Format("加载 {0:0}%...", 100.0f), "加载 100%..."},
        {Text::Format("{0:0}", 2.5), "3"},
        {Text::Format("{0:0}", -2.5), "-3"},
        {Text::Format("{0:0}", 0.5), "1"},
        {Text::Format("{0:0}", -0.4), "0"},
        {Text::Format("{0:0.00}", 2.675), "2.68"},
        {Text::Format("{0:00}", 7), "07"},
        {Text::Format("{0:0.0}", 1234567.25), "1234567.3"},
        {Text::Format("关卡 {0}", 12), "关卡 12"},
        {Text::Format("{0}", 0.25f), "0.25"},
        {Text::Format("{0}", 0.1f), "0.1"},
        {Text::Format("{0}", 1.1f), "1.1"},
        {Text::Format("{0}", 0.1), "0.1"},
        {Text::Format("{1}-{0}", "a", "b"), "b-a"},
        {Text::Format("{{{0}}}", 1), "{1}"},
        {Text::Format("{0:0}", "text"), "text"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(Format, MalformedFormatsAndMissingArgumentsThrow) {
    // Only argument 0 is supplied, which is what makes {1} an error. The argument is a number, so
    // the faulty patterns do apply to it.
    for (const char* bad : {"{", "}", "{x}", "{1}", "{0:#.#}", "{0:}", "{-1}"})
        EXPECT_THROW(Text::Format(bad, 1.0), Text::FormatError) << bad;
}

} // namespace
