// The validation library's argument and operation errors.
#pragma once

#include <stdexcept>
#include <string>

namespace Corvane::Validation {

class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const std::string& message, std::string paramName)
        : std::invalid_argument(message), _paramName(std::move(paramName)) {}

    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

class ArgumentNullError : public ArgumentError {
public:
    explicit ArgumentNullError(const std::string& paramName)
        : ArgumentError("Value cannot be null. (Parameter '" + paramName + "')", paramName) {}
};

class ArgumentOutOfRangeError : public ArgumentError {
public:
    explicit ArgumentOutOfRangeError(const std::string& paramName)
        : ArgumentError("Specified argument was out of the range of valid values. (Parameter '" + paramName + "')",
                        paramName) {}
};

class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace Corvane::Validation
