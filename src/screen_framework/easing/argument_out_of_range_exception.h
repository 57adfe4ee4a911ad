// The error for an argument outside the values it may take.
#pragma once

#include <stdexcept>

#include "errors/argument_errors.h"

namespace Corvane::Easing {

/// what() is the message alone; the parameter's name and the rejected value travel beside it.
using ArgumentOutOfRangeException =
    Errors::ArgumentOutOfRangeErrorOf<Errors::ArgumentErrorOf<std::out_of_range>, int, Errors::NameInMessage::Apart>;

} // namespace Corvane::Easing
