// Builder operations that only the library's own extensions use.
#pragma once

#include <memory>

#include "di/container_builder.h"

namespace Corvane::DIFramework {

class CanRegisterContainerBuilderInternalExtensions {
public:
    /// Marks the last call as having registered nothing (a following `AsInternal` tags nothing).
    static IRegisteredContainerBuilder& OnDidNotRegisterLast(ICanRegisterContainerBuilder* containerBuilder);
    /// Appends any registration; `WasAbleToRegisterLast` is left as it was.
    static IRegisteredContainerBuilder& RegisterDependency(ICanRegisterContainerBuilder* containerBuilder,
                                                           std::shared_ptr<Dependencies::IDependency> dependency);
    /// The builder as a `ContainerBuilder`, or an invalid-operation error naming its type.
    static ContainerBuilder& AsContainerBuilder(ICanRegisterContainerBuilder& containerBuilder);
};

} // namespace Corvane::DIFramework
