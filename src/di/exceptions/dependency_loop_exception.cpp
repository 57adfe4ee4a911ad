// The loop error's fixed message.
#include "di/exceptions/dependency_loop_exception.h"

namespace Corvane::DIFramework::Exceptions {

DependencyLoopException::DependencyLoopException() : Exception("Dependency graph has a loop.") {}

} // namespace Corvane::DIFramework::Exceptions
