// The error for a required argument that was null.
#pragma once

#include <stdexcept>
#include <string>

namespace Corvane::UI::Animations::Tweeners {

class ArgumentNullException : public std::invalid_argument {
public:
    explicit ArgumentNullException(const std::string& paramName)
        : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"), _paramName(paramName) {}

    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

/// `value`, or an ArgumentNullException naming `paramName` when it is null.
template <class T>
T* NotNull(T* value, const char* paramName) {
    if (!value)
        throw ArgumentNullException(paramName);
    return value;
}

} // namespace Corvane::UI::Animations::Tweeners
