// The error for an argument outside the values it may take.
#include "screen_framework/easing/argument_out_of_range_exception.h"

#include <utility>

namespace Corvane::Easing {

ArgumentOutOfRangeException::ArgumentOutOfRangeException(std::string paramName, int actualValue,
                                                         const std::string& message)
    : std::out_of_range(message), _paramName(std::move(paramName)), _actualValue(actualValue) {}

} // namespace Corvane::Easing
