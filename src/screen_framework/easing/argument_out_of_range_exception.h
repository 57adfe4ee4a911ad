// The error for an argument outside the values it may take.
#pragma once

#include <stdexcept>
#include <string>

namespace Corvane::Easing {

/// what() is the message alone; the parameter's name and the rejected value travel beside it.
class ArgumentOutOfRangeException : public std::out_of_range {
public:
    ArgumentOutOfRangeException(std::string paramName, int actualValue, const std::string& message);

    const std::string& ParamName() const { return _paramName; }
    int ActualValue() const { return _actualValue; }

private:
    std::string _paramName;
    int _actualValue;
};

} // namespace Corvane::Easing
