// Tests of the text form that log lines use for triggers.
#include <string>

#include <gtest/gtest.h>

#include "automaton/text_form.h"

namespace Corvane::FSA {
namespace {

enum class Door { Closed, Open };

struct Named {
    std::string ToString() const { return "named"; }
};

struct Tagged {};
std::string ToString(const Tagged&) {
    return "tagged";
}

TEST(TextForm, PicksTheTypesOwnTextFirst) {
    EXPECT_EQ(TextForm(Named{}), "named");
    EXPECT_EQ(TextForm(Tagged{}), "tagged");
    EXPECT_EQ(TextForm(std::string("jump")), "jump");
    EXPECT_EQ(TextForm("land"), "land");
    EXPECT_EQ(TextForm('x'), "x");
    EXPECT_EQ(TextForm(true), "True");
    EXPECT_EQ(TextForm(Door::Open), "1");
    EXPECT_EQ(TextForm(1.5), "1.5");
}

} // namespace
} // namespace Corvane::FSA
