// The automaton library's errors: a missing required argument and an operation the current state forbids.
#pragma once

#include "errors/argument_errors.h"

namespace Corvane::FSA {

using Errors::ArgumentNullError;
using Errors::InvalidOperationError;

} // namespace Corvane::FSA
