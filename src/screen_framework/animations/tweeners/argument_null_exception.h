// The error for a required argument that was null.
#pragma once

#include "errors/argument_errors.h"

namespace Corvane::UI::Animations::Tweeners {

using ArgumentNullException = Errors::ArgumentNullError;
using Errors::NotNull;

} // namespace Corvane::UI::Animations::Tweeners
