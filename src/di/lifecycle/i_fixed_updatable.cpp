// Registration of IFixedUpdatable.
#include "di/lifecycle/i_fixed_updatable.h"

namespace Corvane::DIFramework::Lifecycle {

// Constructed at static initialisation, so reflection knows IFixedUpdatable by its qualified name.
const Reflect::Registrar IFixedUpdatable::_registration =
    Reflect::Class<IFixedUpdatable>("Corvane::DIFramework::Lifecycle::IFixedUpdatable");

} // namespace Corvane::DIFramework::Lifecycle
