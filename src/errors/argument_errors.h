// The argument errors every in-house library throws: a null argument, a value out of range, a bad argument, and
// an operation the current state forbids. Header-only and dependent on nothing, so any library may use it.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace Corvane::Errors {

inline constexpr char NullMessage[] = "Value cannot be null.";
inline constexpr char OutOfRangeMessage[] = "Specified argument was out of the range of valid values.";

/// Whether what() carries the parameter's name after the message or leaves it to ParamName() alone.
enum class NameInMessage {
    Appended, ///< "Value cannot be null. (Parameter 'NAME')": the automaton, entity, validation and screen libraries
    Apart,    ///< "Value cannot be null.": the injection library and the easing functions
};

/// `message`, followed by " (Parameter 'NAME')" when the form asks for it.
inline std::string ComposeMessage(const std::string& message, const std::string& paramName, NameInMessage form) {
    return form == NameInMessage::Appended ? message + " (Parameter '" + paramName + "')" : message;
}

/// An error about one argument, derived from `Root`, the class its library's callers catch (built from the
/// message). what() is the message as given.
template <class Root>
class ArgumentErrorOf : public Root {
public:
    explicit ArgumentErrorOf(const std::string& message, std::string paramName = {})
        : Root(message), _paramName(std::move(paramName)) {}

    /// Empty when the error does not name an argument.
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

/// A required argument that was null; `Argument` is an `ArgumentErrorOf`.
template <class Argument, NameInMessage Form = NameInMessage::Appended>
class ArgumentNullErrorOf : public Argument {
public:
    explicit ArgumentNullErrorOf(const std::string& paramName, const std::string& message = NullMessage)
        : Argument(ComposeMessage(message, paramName, Form), paramName) {}
};

/// An argument outside the values it may take, with the rejected value when the thrower knows it.
template <class Argument, class Value, NameInMessage Form = NameInMessage::Appended>
class ArgumentOutOfRangeErrorOf : public Argument {
public:
    explicit ArgumentOutOfRangeErrorOf(const std::string& paramName)
        : Argument(ComposeMessage(OutOfRangeMessage, paramName, Form), paramName) {}
    ArgumentOutOfRangeErrorOf(const std::string& paramName, Value actualValue,
                              const std::string& message = OutOfRangeMessage)
        : Argument(ComposeMessage(message, paramName, Form), paramName), _actualValue(actualValue) {}

    /// Value{} when the thrower did not give it.
    Value ActualValue() const { return _actualValue; }

private:
    Value _actualValue{};
};

using ArgumentError = ArgumentErrorOf<std::invalid_argument>;
using ArgumentNullError = ArgumentNullErrorOf<ArgumentError>;
using ArgumentOutOfRangeError = ArgumentOutOfRangeErrorOf<ArgumentError, long long>;

class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// `value`, or an ArgumentNullError naming `paramName` when it is null.
template <class T>
T* NotNull(T* value, const char* paramName) {
    if (!value)
        throw ArgumentNullError(paramName);
    return value;
}

} // namespace Corvane::Errors
