// The shared argument errors: both message forms, the catchable bases and the rejected value.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "errors/argument_errors.h"

namespace Corvane::Errors {
namespace {

// Builds and throws argument errors over several exception bases. Root plays the part of a
// library's own exception root, and RootArgument hangs the argument errors beneath it. One test
// compares message texts, the other checks which bases catch each error and that the rejected
// value can be read back.
struct Root : std::runtime_error {
    explicit Root(const std::string& message) : std::runtime_error(message) {}
};
using RootArgument = ArgumentErrorOf<Root>;

TEST(ArgumentErrors, TheFormDecidesWhetherTheMessageNamesTheParameter) {
    struct Case {
        std::string what, paramName, expected;
    };
    // Case copies each text into a std::string, because the temporary errors, and the buffers
    // behind their what(), are gone before the loop body runs.
    for (const Case& c : {
             Case{ArgumentNullError("list").what(), ArgumentNullError("list").ParamName(),
                  "Value cannot be null. (Parameter 'list')"},
             Case{ArgumentOutOfRangeError("index").what(), ArgumentOutOfRangeError("index").ParamName(),
                  "Specified argument was out of the range of valid values. (Parameter 'index')"},
             Case{ArgumentNullErrorOf<RootArgument, NameInMessage::Apart>("type").what(), "type",
                  "Value cannot be null."},
             Case{
                 ArgumentOutOfRangeErrorOf<RootArgument, int, NameInMessage::Apart>("ease", 31, "Unknown ease.").what(),
                 "ease", "Unknown ease."},
             Case{ArgumentError("bad").what(), ArgumentError("bad").ParamName(), "bad"},
         })
        EXPECT_EQ(c.what, c.expected);
    EXPECT_EQ(ArgumentError("bad").ParamName(), "");
}

TEST(ArgumentErrors, EachErrorIsCaughtAsItsLibrarysRootAndCarriesTheRejectedValue) {
    EXPECT_THROW(throw ArgumentNullError("x"), std::invalid_argument);
    EXPECT_THROW(throw ArgumentOutOfRangeError("x"), ArgumentError);
    EXPECT_THROW((throw ArgumentNullErrorOf<RootArgument>("x")), Root);
    using ModeOutOfRange = ArgumentOutOfRangeErrorOf<ArgumentErrorOf<std::out_of_range>, int>;
    try {
        throw ModeOutOfRange("mode", 7);
    } catch (const std::out_of_range& e) {
        // The handler sees only the base, so the cast back to the full type is what reaches the
        // value.
        EXPECT_EQ(dynamic_cast<const ModeOutOfRange&>(e).ActualValue(), 7);
    }
    int value = 1;
    EXPECT_EQ(NotNull(&value, "value"), &value);
    // A bare nullptr gives no pointee type to deduce, hence the explicit int.
    EXPECT_THROW(NotNull<int>(nullptr, "value"), ArgumentNullError);
}

} // namespace
} // namespace Corvane::Errors
