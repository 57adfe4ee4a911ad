// The root of the injection library's errors and the general argument and state errors it raises.
#pragma once

#include <exception>
#include <string>

namespace Corvane::DIFramework::Exceptions {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : _message(std::move(message)) {}
    const std::string& Message() const { return _message; }
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

class ArgumentException : public Exception {
public:
    ArgumentException(std::string message, std::string paramName)
        : Exception(std::move(message)), _paramName(std::move(paramName)) {}
    /// Empty when the error does not name an argument.
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

class ArgumentNullException final : public ArgumentException {
public:
    explicit ArgumentNullException(std::string paramName, std::string message = "Value cannot be null.")
        : ArgumentException(std::move(message), std::move(paramName)) {}
};

class ArgumentOutOfRangeException final : public ArgumentException {
public:
    ArgumentOutOfRangeException(std::string paramName, long long actualValue,
                                std::string message = "Specified argument was out of the range of valid values.")
        : ArgumentException(std::move(message), std::move(paramName)), _actualValue(actualValue) {}
    long long ActualValue() const { return _actualValue; }

private:
    long long _actualValue;
};

class InvalidOperationException final : public Exception {
public:
    using Exception::Exception;
};

} // namespace Corvane::DIFramework::Exceptions
