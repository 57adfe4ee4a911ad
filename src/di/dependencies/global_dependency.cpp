// Global stand-ins cannot be built.
#include "di/dependencies/global_dependency.h"

#include "di/exceptions/errors.h"

namespace Corvane::DIFramework::Dependencies {

ProducedObject GlobalDependency::ProduceInitializedObject(const Resolution::PocoInjection::ResolutionFunction&) {
    throw Exceptions::InvalidOperationException("Global dependency cannot be instantiated.");
}

} // namespace Corvane::DIFramework::Dependencies
