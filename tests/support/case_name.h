// Names of parameterised tests from their cases' `what` sentence.
#pragma once

#include <cctype>
#include <string>

#include <gtest/gtest.h>

namespace TestSupport {

/// Every character that may not stand in a test name becomes '_'.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name = info.param.what;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

} // namespace TestSupport
