// The entity library's errors: a missing argument, a bad argument and an operation that cannot be done.
#pragma once

#include "errors/argument_errors.h"

namespace Corvane::Entities {

using Errors::ArgumentError;
using Errors::ArgumentNullError;
using Errors::InvalidOperationError;

} // namespace Corvane::Entities
