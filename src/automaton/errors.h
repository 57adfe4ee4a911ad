// The automaton library's errors: a missing required argument and an operation the current state forbids.
#pragma once

#include <stdexcept>
#include <string>

namespace Corvane::FSA {

class ArgumentNullError : public std::invalid_argument {
public:
    explicit ArgumentNullError(const std::string& paramName)
        : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"), _paramName(paramName) {}

    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace Corvane::FSA
