// Registration of the container interface.
#include "di/i_dependency_container.h"

namespace Corvane::DIFramework {

const Reflect::Registrar IDependencyContainer::_registration =
    Reflect::Class<IDependencyContainer>("Corvane::DIFramework::IDependencyContainer");

} // namespace Corvane::DIFramework
