// The validation library's argument and operation errors.
#pragma once

#include "errors/argument_errors.h"

namespace Corvane::Validation {

using Errors::ArgumentError;
using Errors::ArgumentNullError;
using Errors::ArgumentOutOfRangeError;
using Errors::InvalidOperationError;

} // namespace Corvane::Validation
