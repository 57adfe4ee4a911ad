// The container of the bootstrap's mark.
#include "startup/bootstrap_loaded_flag_container.h"

#include "di/i_registered_container_builder.h"
#include "startup/bootstrap_loaded_flag.h"

namespace Corvane::Bootstrap {

// Adds a single registration, the flag's type, when the container is composed.
const Reflect::Registrar BootstrapLoadedFlagContainer::_registration =
    Reflect::Class<BootstrapLoadedFlagContainer>("Corvane::Bootstrap::BootstrapLoadedFlagContainer")
        .Base<DIFramework::Containers::DependencyContainerBase>();

void BootstrapLoadedFlagContainer::ComposeDependencies(DIFramework::ICanRegisterContainerBuilder& builder) {
    // Only the type is passed, with no instance or settings, because the flag has no state to set
    // up.
    builder.Register<BootstrapLoadedFlag>();
}

} // namespace Corvane::Bootstrap
