// The spawning library's errors: the same argument and operation errors as the entity library it builds on.
#pragma once

#include "entities/errors.h"

namespace Corvane::Spawning {

using Entities::ArgumentError;
using Entities::ArgumentNullError;
using Entities::InvalidOperationError;

} // namespace Corvane::Spawning
