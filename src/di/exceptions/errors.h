// The root of the injection library's errors and the general argument and state errors it raises.
#pragma once

#include <exception>
#include <string>

#include "errors/argument_errors.h"

namespace Corvane::DIFramework::Exceptions {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : _message(std::move(message)) {}
    const std::string& Message() const { return _message; }
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

/// what() is the message alone; the parameter's name travels beside it.
using ArgumentException = Errors::ArgumentErrorOf<Exception>;
using ArgumentNullException = Errors::ArgumentNullErrorOf<ArgumentException, Errors::NameInMessage::Apart>;
using ArgumentOutOfRangeException =
    Errors::ArgumentOutOfRangeErrorOf<ArgumentException, long long, Errors::NameInMessage::Apart>;

class InvalidOperationException final : public Exception {
public:
    using Exception::Exception;
};

} // namespace Corvane::DIFramework::Exceptions
