// A container of every component on its scene object and its active descendants.
#pragma once

#include "di/containers/dependency_container_base.h"

namespace Corvane::DIFramework::Containers {

class ChildrenDependencyContainer final : public DependencyContainerBase {
protected:
    /// Transforms are left out; containers and marked objects are dropped by the ignore rule.
    void ComposeDependencies(ICanRegisterContainerBuilder& builder) override;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::DIFramework::Containers
