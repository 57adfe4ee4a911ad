// The bootstrap scene's container that holds the bootstrap's mark.
#pragma once

#include "di/containers/dependency_container_base.h"

namespace Corvane::Bootstrap {

class BootstrapLoadedFlagContainer final : public DIFramework::Containers::DependencyContainerBase {
protected:
    /// One `BootstrapLoadedFlag`, made by the container.
    void ComposeDependencies(DIFramework::ICanRegisterContainerBuilder& builder) override;

private:
    static const Reflect::Registrar _registration;
};

} // namespace Corvane::Bootstrap
