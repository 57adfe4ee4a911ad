// The entity library's errors: a missing argument, a bad argument and an operation that cannot be done.
#pragma once

#include <stdexcept>
#include <string>

namespace Corvane::Entities {

class ArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

class ArgumentNullError : public ArgumentError {
public:
    explicit ArgumentNullError(const std::string& paramName)
        : ArgumentError("Value cannot be null. (Parameter '" + paramName + "')"), _paramName(paramName) {}

    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace Corvane::Entities
