// Raised by a container whose registrations need each other in a circle.
#pragma once

#include "di/exceptions/errors.h"

namespace Corvane::DIFramework::Exceptions {

class DependencyLoopException final : public Exception {
public:
    DependencyLoopException();
};

} // namespace Corvane::DIFramework::Exceptions
